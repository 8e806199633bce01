#pragma once

#include "engine/core/Event.h"
#include "gateway/protocol/NetworkConfig.h"

#include <unordered_map>
#include <vector>

namespace trelm {

/// The log of every gateway command sent in this run, one row a send, for diagnosis. No row holds a session id.
///
/// It is never trimmed, so a row costs little: a command's rows share one copy of an address or headers text that
/// did not change since its last send, and no text keeps spare room.
class RequestLog {
public:
    using Row = NetworkConfig::NetworkDetails;

    /// Raised after every change.
    engine::Event<> changed;

    /// A new row in progress; gives its index.
    std::size_t Open(NetworkConfig::NetworkAPIs api, EStateKey currentState);
    /// Fills in what was sent; `headers` is the headers' JSON object text, `body` the posted text.
    void Describe(std::size_t row, const QString& url, const QString& headers, const QString& body);
    /// Closes the row with its duration; a row already closed stays as it is.
    void Close(std::size_t row, NetworkConfig::NetworkDetailsStatus status);

    const std::vector<Row>& Rows() const { return m_rows; }

    /// The rows as CSV, with a header line.
    QByteArray ToCsv() const;

private:
    /// The texts of a command's last described row, which the next row shares when they are equal.
    struct Shared {
        QString url;
        QString headers;
    };

    std::vector<Row> m_rows;
    std::unordered_map<NetworkConfig::NetworkAPIs, Shared> m_lastTexts;
};

} // namespace trelm

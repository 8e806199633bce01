#pragma once

#include "engine/core/Event.h"
#include "gateway/protocol/NetworkConfig.h"

#include <vector>

namespace trelm {

/// The log of every gateway command sent in this run, one row a send, for diagnosis. No row holds a session id.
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
    std::vector<Row> m_rows;
};

/// The text as one CSV field: in double quotes, every inner double quote doubled.
QString MakeJsonReadyForCSV(const QString& text);

} // namespace trelm

#pragma once

#include "engine/json/Enum.h"
#include "engine/json/OrderedMap.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QObject;

/// The HTTP client, for the main thread. It speaks http and https only, verifies certificates, keeps no cookies, and
/// never sends a POST a second time, whenever the connection drops.
namespace engine::http {

/// Sent in order.
using Headers = OrderedMap<QString, QString>;

struct Request {
    QString url;
    Headers headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<QByteArray> body;
    /// A redirect to an address that begins with this is not loaded: the request succeeds with it as `finalUrl`.
    QString stopAtRedirectTo;
    /// One redirect more is a protocol error.
    int maxRedirects = 10;
    /// A peer that stays silent for this long is a connection error.
    int inactivitySeconds = 60;
    /// Offers every encoding that the client can decode in `Accept-Encoding`; when false that header is not sent.
    bool acceptsCompression = true;
};

NAMED_ENUM(Result, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

struct Response {
    Result result = Result::InProgress;
    /// 0 when there was no answer.
    int status = 0;
    QByteArray body;
    /// The address at which the request ended, after any redirects.
    QString finalUrl;
    /// Never holds an address, which may carry a token.
    QString error;

    bool Succeeded() const { return result == Result::Success; }
};

using RequestId = quint64;
using Completion = std::function<void(const Response&)>;

/// Returns at once; `done` runs inside a later `Poll`. The request is cancelled when its owner ends.
RequestId Send(const QObject* owner, Request request, Completion done);

/// A cancelled request's completion never runs.
void Cancel(RequestId id);

/// Cancels every request and closes the connections that were kept open.
void Shutdown();

/// Moves the transfers on and delivers those that have finished. The frame calls it.
void Poll();

int InFlight();

/// Sleeps until `Poll` has something to do, at most for the given time.
void WaitForActivity(int milliseconds);

/// Trusts the certificates of a PEM file besides the system's. `TRELM_CA_FILE` gives the first value.
void SetExtraCaFile(const QString& path);

} // namespace engine::http

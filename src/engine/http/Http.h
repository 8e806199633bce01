#pragma once

#include "engine/json/Enum.h"
#include "engine/json/OrderedMap.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QObject;

/// The HTTP client, for the main thread. It speaks https, and plain http to loopback only; verifies certificates,
/// keeps no cookies, and never sends a POST a second time, whenever the connection drops.
///
/// A request that carries credentials (a body, or an `Authorization` or `Cookie` header) follows no redirect; any
/// other follows one only to its own host, over https (or, on loopback, as it came).
namespace engine::http {

/// Sent in order.
using Headers = OrderedMap<QString, QString>;

/// What an answer may hold when the request says nothing else.
inline constexpr qsizetype kDefaultMaxBodyBytes = 4 << 20;
/// The answers of all requests together, held in memory while they arrive.
inline constexpr qsizetype kMaxBytesInFlight = 96 << 20;
/// The longest that a whole exchange takes when the request says nothing else: room for a large upload.
inline constexpr int kDefaultTotalSeconds = 600;

struct Request {
    QString url;
    Headers headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<QByteArray> body;
    /// A redirect to an address that begins with this is not loaded: the request succeeds with it as `finalUrl`.
    QString stopAtRedirectTo;
    /// One redirect more is a protocol error, as is a redirect that is not followed.
    int maxRedirects = 10;
    /// A peer that stays silent for this long is a connection error; 0 for the client's own limit (`SilenceLimit`).
    int inactivitySeconds = 0;
    /// An answer longer than this, as sent or once decompressed, is a data-processing error.
    qsizetype maxBodyBytes = kDefaultMaxBodyBytes;
    /// An exchange that takes longer, however steadily the peer trickles, is a connection error.
    int totalSeconds = kDefaultTotalSeconds;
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

/// How long a peer may stay silent, connecting or answering, when a request names no time of its own: 15 s, so that
/// nobody waits long under a spinner for a server that accepted and never answers.
int SilenceLimit();
void SetSilenceLimit(int seconds);

/// Trusts the certificates of a PEM file besides the system's. `TRELM_CA_FILE` gives the first value.
void SetExtraCaFile(const QString& path);

} // namespace engine::http

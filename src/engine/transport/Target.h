#pragma once

#include "engine/http/Http.h"
#include "engine/transport/Fault.h"

#include <QByteArray>

#include <string>

namespace engine::http {

/// Where a request goes and what it sends there, read off its address as given.
struct Target {
    bool isTls = true;
    /// Lower case, an IPv6 address without its brackets.
    std::string host;
    quint16 port = 443;
    /// The path and query of the request line; at least "/".
    QByteArray path;

    /// Connections are kept for one scheme, host and port.
    std::string Key() const;
};

bool IsLoopback(const QString& host);

/// Plain http is refused but to loopback: it would show what a request carries to anyone on the way.
Target ParseTarget(const QString& url, Fault& fault);

/// The request line, the headers and the body, to be sent at once.
QByteArray WriteRequest(const Request& request, const Target& target);

/// Where a `Location` points: resolved against the request's address when relative, as given when absolute.
QString ResolveLocation(const QString& base, const QByteArray& location);

} // namespace engine::http

/*
 * Takes an address apart into what a connection and a request line need, and writes the request as
 * HTTP/1.1 text. `ParseTarget` comes first and tells through `fault` whether its target may be
 * used; `WriteRequest` then builds all the bytes from that target. `ResolveLocation` makes a
 * redirect's address absolute, so that it can be parsed in the same way.
 */
#include "engine/transport/Target.h"

#include <QUrl>

#include <algorithm>
#include <charconv>

namespace engine::http {
namespace {

QByteArray Clean(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // A line break in a name or value would start a header of its own; "a\r\nb" is sent as "ab".
    bytes.removeIf([](char each) { return each == '\r' || each == '\n'; });
    return bytes;
}

bool HasHeader(const Request& request, const char* name)
{
    return std::ranges::any_of(
        request.headers, [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

std::string Target::Key() const
{
    // The port is written even when it is the default, so an address with ":443" and one without
    // share their https connections.
    return (isTls ? "https://" : "http://") + host + ":" + std::to_string(port);
}

bool IsLoopback(const QString& host)
{
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

Target ParseTarget(const QString& url, Fault& fault)
{
    // Set before any check, so that each early return reports a bad address. The target is then
    // only partly filled and must not be used.
    fault = Fault::BadAddress;
    Target target;
    // A line break would end the request line early, and let an address, or a redirect's target, write headers.
    if (std::ranges::any_of(url, [](QChar each) { return each.unicode() < 0x20 || each.unicode() == 0x7f; }))
        return target;
    QByteArray bytes = url.toUtf8().replace(' ', "%20");
    const qsizetype schemeEnd = bytes.indexOf("://");
    if (schemeEnd <= 0)
        return target;
    const QByteArray scheme = bytes.left(schemeEnd).toLower();
    bytes.remove(0, schemeEnd + 3);

    qsizetype authorityEnd = 0;
    while (authorityEnd < bytes.size() && !QByteArrayView("/?#").contains(bytes[authorityEnd]))
        ++authorityEnd;
    QByteArray authority = bytes.left(authorityEnd);
    target.path = bytes.mid(authorityEnd);
    if (const qsizetype fragment = target.path.indexOf('#'); fragment >= 0)
        target.path.truncate(fragment);
    // An address may go straight from host to query: "?q=1" becomes "/?q=1".
    if (!target.path.startsWith('/'))
        target.path.prepend('/');
    // Cut at the last "@", so that the host is what follows all of the user part. The user part is
    // not sent.
    if (const qsizetype user = authority.lastIndexOf('@'); user >= 0)
        authority.remove(0, user + 1);

    QByteArray port;
    if (authority.startsWith('[')) {
        // In "[::1]:8080" the bracket closes at 4, so the host is the 3 characters from 1 and the
        // port starts at 6. Anything but a colon after the bracket is refused.
        const qsizetype close = authority.indexOf(']');
        if (close < 0 || (close + 1 < authority.size() && authority[close + 1] != ':'))
            return target;
        target.host = authority.mid(1, close - 1).toLower().toStdString();
        port = authority.mid(close + 2);
    } else {
        // Most addresses name no port; `left` of a negative length would give no host at all.
        const qsizetype colon = authority.indexOf(':');
        target.host = (colon < 0 ? authority : authority.left(colon)).toLower().toStdString();
        if (colon >= 0)
            port = authority.mid(colon + 1);
    }
    target.isTls = scheme == "https";
    target.port = target.isTls ? 443 : 80;
    if (!port.isEmpty()) {
        int number = 0;
        const auto [end, error] = std::from_chars(port.cbegin(), port.cend(), number);
        // The whole text must be a number: "80a" stops before its end, and one too large for an
        // int gives an error. A colon with nothing after it keeps the default port.
        if (error != std::errc() || end != port.cend() || number <= 0 || number > 65535)
            return target;
        target.port = static_cast<quint16>(number);
    }
    if (target.host.empty())
        return target;
    const bool isPlainToLoopback = scheme == "http" && IsLoopback(QString::fromStdString(target.host));
    // A well-formed address with another scheme, or with http to a host that is not loopback, is
    // refused here rather than called bad.
    fault = target.isTls || isPlainToLoopback ? Fault::None : Fault::RefusedScheme;
    return target;
}

QByteArray WriteRequest(const Request& request, const Target& target)
{
    // What counts is whether there is a body, not its size: an empty one makes a POST with
    // "Content-Length: 0".
    QByteArray text = request.body ? "POST " : "GET ";
    text += target.path + " HTTP/1.1\r\nHost: ";
    // Only an IPv6 host can hold a colon, as any other was cut at its first one.
    const bool isIpv6 = target.host.find(':') != std::string::npos;
    text += isIpv6 ? "[" + target.host + "]" : target.host;
    if (target.port != (target.isTls ? 443 : 80))
        text += ":" + QByteArray::number(target.port);
    text += "\r\n";
    for (const auto& [name, value] : request.headers) {
        text += Clean(name) + ":";
        if (!value.isEmpty())
            text += " " + Clean(value);
        text += "\r\n";
    }
    if (!HasHeader(request, "Accept"))
        text += "Accept: */*\r\n";
    if (request.acceptsCompression)
        text += "Accept-Encoding: gzip, deflate\r\n";
    if (request.body)
        text += "Content-Length: " + QByteArray::number(request.body->size()) + "\r\n";
    text += "\r\n";
    if (request.body)
        text += *request.body;
    return text;
}

QString ResolveLocation(const QString& base, const QByteArray& location)
{
    const QUrl target = QUrl::fromEncoded(location);
    if (!target.scheme().isEmpty())
        return QString::fromUtf8(location);
    return QUrl(base).resolved(target).toString(QUrl::FullyEncoded);
}

} // namespace engine::http

#include "gateway/protocol/FormEncoding.h"

#include <QUrl>
#include <QUrlQuery>

namespace trelm::form {
namespace {

QString Escaped(const QString& text, bool isSpacePlus)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QString escaped;
    for (const char byte : text.toUtf8()) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z') || (value >= '0' && value <= '9') ||
            value == '-' || value == '.' || value == '_' || value == '~') {
            escaped += QChar(value);
        } else if (value == ' ' && isSpacePlus) {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += QChar(kHex[value >> 4]);
            escaped += QChar(kHex[value & 15]);
        }
    }
    return escaped;
}

} // namespace

QString Escape(const QString& text)
{
    return Escaped(text, true);
}

QString PercentEncode(const QString& text)
{
    return Escaped(text, false);
}

QString Encode(const engine::OrderedMap<QString, QString>& fields)
{
    QStringList pairs;
    for (const auto& [key, value] : fields)
        pairs.append(Escape(key) + '=' + Escape(value));
    return pairs.join('&');
}

std::optional<QString> QueryParameter(const QString& address, const QString& name)
{
    const QUrl url(address);
    const QUrlQuery query(url.query());
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::optional<QString> ReplyParameter(const QString& reply, const QString& name)
{
    if (reply.contains('?'))
        return QueryParameter(reply, name);
    const auto at = reply.indexOf(name + '=');
    if (at < 0)
        return std::nullopt;
    return reply.mid(at + name.size() + 1).section('&', 0, 0);
}

} // namespace trelm::form

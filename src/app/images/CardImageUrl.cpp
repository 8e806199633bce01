/*
 * Builds download addresses below the loaded environment's data server: a swap reference is
 * rebuilt from escaped fields, while a plain path is checked in decoded form and then appended
 * unchanged.
 */
#include "app/images/CardImageUrl.h"

#include "gateway/client/NetworkManager.h"

#include <QUrl>

namespace trelm::Utility {

namespace {

/// A path that stays where it was put: no step up, no backslash, no query or fragment, even once decoded.
bool IsConfinedPath(const QString& path)
{
    // Decoded first, so that %2e%2e is caught as a step up.
    const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
    if (decoded.contains('\\') || decoded.contains('?') || decoded.contains('#'))
        return false;
    const QStringList segments = decoded.split('/');
    return std::none_of(segments.cbegin(), segments.cend(),
                        [](const QString& segment) { return segment == ".." || segment == "."; });
}

// A slash in a field becomes %2F, so a field cannot add a path segment.
QString Escaped(const QString& field)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(field));
}

} // namespace

QString GetCardImageUrl(const QString& value, const QString& defaultImagePath, bool isSwap)
{
    const Environment* environment = NetworkManager::GetEnvironment();
    if (value.isEmpty() || !environment || !environment->Settings)
        return defaultImagePath;
    const QString& dataServer = environment->Settings->DataServer;

    if (value.startsWith("kqimage:") || isSwap) {
        const qsizetype start = value.indexOf("kqimage");
        // Text from the first bar on is dropped: kqimage:12:7|x gives the pieces kqimage, 12 and
        // 7, and so swap-7-12.png, with the fields in reverse order.
        const QString reference = start < 0 ? QString() : value.mid(start).section('|', 0, 0);
        const QStringList pieces = reference.split(':');
        if (pieces.size() > 2)
            return dataServer + "/resource/mobile/img/png/swap-" + Escaped(pieces[2]) + "-" + Escaped(pieces[1]) +
                   ".png";
        return defaultImagePath;
    }
    const qsizetype images = value.indexOf("/images");
    // Whatever precedes /images is dropped, a host name included.
    if (images >= 0 && IsConfinedPath(value.mid(images)))
        return dataServer + value.mid(images);
    return defaultImagePath;
}

} // namespace trelm::Utility

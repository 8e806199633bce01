/*
 * Turns a card's image reference into a download address by plain string work, without any network
 * access. A reference is first split by kind, the chosen part is then made into an address on the
 * given base, and the result is cleaned of invisible characters before it is requested.
 */
#include "devtools/layout/CardImageUrls.h"

#include "engine/core/Log.h"

#include <QStringList>

namespace trelm::devtools::card_images {

Parts Split(const QString& reference)
{
    // Only the first bar divides: "A|B|C" gives "A" and "B|C". If both parts are of the same kind,
    // the first wins.
    const QStringList parts = reference.split('|');
    const QString first = parts.value(0), second = parts.size() > 1 ? parts.mid(1).join('|') : QString();
    const auto pick = [&](const char* marker) {
        return first.startsWith(marker) ? first : second.startsWith(marker) ? second : QString();
    };
    return {pick(kCdnMarker).remove(kCdnMarker), pick(kSwapMarker)};
}

QString GetCardImageUrl(const QString& value, const QString& baseURL)
{
    if (!value.startsWith(kSwapMarker)) {
        const auto images = value.indexOf("/images");
        if (images < 0) {
            engine::log::Warning("Invalid CDN format.");
            return {};
        }
        return baseURL + value.mid(images);
    }
    const auto start = value.indexOf("kqimage");
    const auto end = value.indexOf('|', start);
    // "kqimage:12:gold|rest" is cut at the bar and gives "kqimage", "12" and "gold", so the file
    // is "swap-gold-12.png". Empty fields are kept so that the positions hold.
    const QStringList fields = value.mid(start, end < 0 ? -1 : end - start).split(':', Qt::KeepEmptyParts);
    if (fields.size() <= 2) {
        engine::log::Warning("Invalid swap image format.");
        return {};
    }
    // The reference names the picture first and its kind second; the file name has them the other way round.
    return QStringLiteral("%1/resource/mobile/img/png/swap-%2-%3.png").arg(baseURL, fields[2], fields[1]);
}

QString CleanAddress(const QString& address)
{
    QString cleaned = address;
    for (const char16_t invisible : {u'\u200B', u'\u200C', u'\u200D', u'\uFEFF', u'\u00A0'})
        cleaned.remove(QChar(invisible));
    return cleaned.trimmed();
}

} // namespace trelm::devtools::card_images

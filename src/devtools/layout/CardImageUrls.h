#pragma once

#include <QString>

/// The card-image address rules of the developer's image test.
namespace trelm::devtools::card_images {

inline constexpr auto kCdnMarker = "$_VELK_GS_CDN_$";
inline constexpr auto kSwapMarker = "kqimage:";

/// The two parts of an image reference ("A|B"), by kind; empty when the reference has none of that kind.
struct Parts {
    /// With every content-delivery marker removed.
    QString cdn;
    QString swap;
};
Parts Split(const QString& reference);

/// A content-delivery path: the base followed by the path from "/images". A swap reference "kqimage:p:q": the
/// base, "/resource/mobile/img/png/swap-", q, "-", p, ".png". Empty, with a warning, for a value of neither form.
QString GetCardImageUrl(const QString& value, const QString& baseURL);

/// Without zero-width characters, byte-order marks and no-break spaces, and trimmed.
QString CleanAddress(const QString& address);

} // namespace trelm::devtools::card_images

#pragma once

#include <QString>

namespace trelm::Utility {

/// The download address of one part of an image reference: a swap reference ("kqimage:" and two fields) or a path
/// from "/images" on, both below the data server of the loaded environment. The default for a value that is empty,
/// unusable, or would leave the server's image folders.
QString GetCardImageUrl(const QString& value, const QString& defaultImagePath, bool isSwap);

} // namespace trelm::Utility

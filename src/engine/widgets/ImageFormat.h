#pragma once

class QImageReader;

namespace engine {

/// Tells the reader the format that the picture's first bytes show, for PNG, JPEG and GIF: Qt then reads PNG with
/// its own reader and the others with their one plugin. Left to guess, or told a format that no plugin names, it
/// loads every image plugin to ask each. Any other picture is left to the guess.
void NameImageFormat(QImageReader& reader);

} // namespace engine

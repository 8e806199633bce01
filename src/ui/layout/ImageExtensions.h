#pragma once

namespace engine {
class Picture;
}

/// Greys pictures out and back. The colours are mixed in the picture itself, which any renderer draws.
namespace trelm::ImageExtensions {

/// `saturation` 0 is all grey, 1 the picture's own colours. Nothing happens without a picture.
void Desaturate(engine::Picture* image, double saturation);
/// Back to the picture's own colours.
void Saturate(engine::Picture* image);

} // namespace trelm::ImageExtensions

/*
 * Both calls set the picture's saturation, and Saturate is simply Desaturate at full strength.
 */
#include "ImageExtensions.h"

#include "engine/widgets/Picture.h"

namespace trelm::ImageExtensions {

void Desaturate(engine::Picture* image, double saturation)
{
    if (image)
        image->SetSaturation(saturation);
}

void Saturate(engine::Picture* image)
{
    Desaturate(image, 1);
}

} // namespace trelm::ImageExtensions

#include "ImageCustomizer.h"

namespace trelm {

void ImageCustomizer::HandleColorModeSwitch(EColorMode mode)
{
    if (!image())
        set_image(qobject_cast<engine::Picture*>(parentItem()));
    if (!image() || mode == EColorMode::SystemDefault)
        return;
    const bool isDark = mode == EColorMode::Dark;
    if (m_imageMode != ImageMode::ColorChange)
        image()->SetSource(isDark ? m_darkModeImage : m_lightModeImage);
    if (m_imageMode != ImageMode::ImageSwitch)
        image()->SetTint(isDark ? m_darkModeColor : m_lightModeColor);
}

} // namespace trelm

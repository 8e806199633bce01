#include "ImageCustomizer.h"

namespace trelm {

void PictureMaterial::Apply(const PictureMaterial* material, engine::Picture* picture)
{
    picture->SetTint(material ? material->tint : QColor(Qt::transparent));
    picture->SetSaturation(material ? material->saturation : 1);
}

void ImageCustomizer::HandleColorModeSwitch(EColorMode mode)
{
    if (!image())
        set_image(qobject_cast<engine::Picture*>(parentItem()));
    if (!image() || mode == EColorMode::SystemDefault)
        return;
    const bool isDark = mode == EColorMode::Dark;
    switch (m_imageMode) {
    case ImageMode::MaterialSwitch:
        PictureMaterial::Apply(isDark ? darkModeMaterial() : lightModeMaterial(), image());
        break;
    case ImageMode::ImageSwitch:
        image()->SetSource(isDark ? m_darkModeImage : m_lightModeImage);
        break;
    case ImageMode::ImageAndColorChange:
        image()->SetSource(isDark ? m_darkModeImage : m_lightModeImage);
        [[fallthrough]];
    case ImageMode::ColorChange:
        image()->SetTint(isDark ? m_darkModeColor : m_lightModeColor);
        break;
    }
}

} // namespace trelm

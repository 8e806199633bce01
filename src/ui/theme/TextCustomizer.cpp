#include "TextCustomizer.h"

namespace trelm {

void TextCustomizer::HandleColorModeSwitch(EColorMode mode)
{
    if (!textLabel())
        set_textLabel(qobject_cast<engine::Label*>(parentItem()));
    if (!textLabel() || mode == EColorMode::SystemDefault)
        return;
    textLabel()->setColor(mode == EColorMode::Dark ? m_darkModeColor : m_lightModeColor);
}

} // namespace trelm

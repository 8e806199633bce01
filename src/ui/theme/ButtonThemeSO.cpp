#include "ButtonThemeSO.h"

#include <algorithm>
#include <array>

namespace trelm {

bool ColorBlock::IsUnset() const
{
    // As good as transparent black: the squared length of the four channels is next to nothing.
    const auto isBlank = [](const QColor& color) {
        const double r = color.redF(), g = color.greenF(), b = color.blueF(), a = color.alphaF();
        return r * r + g * g + b * b + a * a < 1e-10;
    };
    return std::ranges::all_of(std::array{normalColor, highlightedColor, pressedColor, selectedColor, disabledColor},
                               isBlank) &&
           colorMultiplier == 0 && fadeDuration == 0;
}

SpriteColorModeState* ButtonThemeSO::GetSpriteColorModeState(EColorMode colorMode) const
{
    if (m_looks.isEmpty())
        return nullptr;
    for (auto* look : m_looks) {
        if (look->colorMode == int(colorMode))
            return look;
    }
    return m_looks.first();
}

void ButtonThemeSO::Reset()
{
    // The looks given up stay with whoever made them: a scene's go with the scene, these with the theme.
    m_looks.clear();
    const auto look = [this](EColorMode mode, const QColor& normal, const QColor& disabled) {
        auto* made = new SpriteColorModeState(this);
        made->colorMode = int(mode);
        made->normalTextColor = normal;
        made->disabledTextColor = disabled;
        made->highlightedTextColor = normal;
        m_looks.append(made);
    };
    look(EColorMode::Light, m_lightModeNormalTextColor, m_lightModeDisabledTextColor);
    look(EColorMode::Dark, m_darkModeNormalTextColor, m_darkModeDisabledTextColor);
}

bool ButtonThemeSO::EnsureDefaultColorBlocks()
{
    bool isChanged = false;
    for (SpriteColorModeState* look : m_looks) {
        if (look->colorBlock.IsUnset()) {
            look->colorBlock = ColorBlock();
            isChanged = true;
        }
    }
    return isChanged;
}

} // namespace trelm

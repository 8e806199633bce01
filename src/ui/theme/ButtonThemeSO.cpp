#include "ButtonThemeSO.h"

namespace trelm {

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

} // namespace trelm

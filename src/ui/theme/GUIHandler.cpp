#include "GUIHandler.h"

namespace trelm {

void GUIHandler::OnEnable()
{
    ColorModeSwitcher::OnColorModeSwitch.Add(this, &GUIHandler::HandleColorModeSwitch);
    HandleColorModeSwitch(ColorModeSwitcher::GetCurrentColorMode());
}

void GUIHandler::OnDisable()
{
    ColorModeSwitcher::OnColorModeSwitch.Remove(this, &GUIHandler::HandleColorModeSwitch);
}

} // namespace trelm

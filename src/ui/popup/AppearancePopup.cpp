#include "AppearancePopup.h"

#include "ui/theme/ColorModeSwitcher.h"

namespace trelm {

void AppearancePopup::Start()
{
    const struct {
        engine::Button* button;
        EColorMode mode;
    } modes[] = {{lightButton(), EColorMode::Light},
                 {darkButton(), EColorMode::Dark},
                 {systemDefaultButton(), EColorMode::SystemDefault}};
    for (const auto& choice : modes) {
        const int mode = int(choice.mode);
        choice.button->onClick.Add(this, [this, mode] { SelectMode(mode); });
    }
    applyButton()->onClick.Add(this, &AppearancePopup::Apply);
    if (closeButton())
        closeButton()->onClick.Add(this, &AppearancePopup::OnClick_Close);
    // The chosen mode, not the effective one: "system default" stays marked while the phone is dark.
    SelectMode(int(ColorModeSwitcher::CurrentTheme()));
}

void AppearancePopup::SelectMode(int mode)
{
    SetCurrentSelectedMode(mode);
}

void AppearancePopup::Apply()
{
    // The theme manager's switch is this same call; the kit reaches the switcher directly.
    ColorModeSwitcher::SwitchColorMode(EColorMode(currentSelectedMode()));
    SelectMode(int(ColorModeSwitcher::CurrentTheme()));
    OnClick_Close();
}

} // namespace trelm

#pragma once

#include "engine/core/Event.h"
#include "engine/json/Enum.h"

namespace trelm {

NAMED_ENUM(EColorMode, Light, Dark, SystemDefault);

/// The phone's own appearance.
namespace SystemTheme {
/// The phone can say whether it is dark: always, on this platform.
bool IsSystemThemeSupported();
/// Dark when the phone cannot say, or says dark.
EColorMode Detect();
} // namespace SystemTheme

/// The chosen colour mode (light, dark or the phone's), the look that follows from it, and its announcement.
/// The effective mode is always light or dark; the app's theme shows it.
class ColorModeSwitcher {
public:
    /// Raised with the new effective mode.
    static inline engine::Event<EColorMode> OnColorModeSwitch;

    static EColorMode CurrentTheme();
    static EColorMode GetCurrentColorMode();

    static void SwitchColorMode(EColorMode selectedMode);
    static void OnLoginStateChanged(bool isLoggedIn);
    /// Restores the selected persona's stored choice.
    static void RetrieveSavedTheme();
    /// Looks at the phone again, without storing anything.
    static void RefreshSystemTheme();

    /// Back to the state of a fresh start, the phone asked again.
    static void Reset();

private:
    static void SwitchTo(EColorMode mode);
    static void SwitchToSystemDefault(bool save);
    static void UpdateTheme(EColorMode mode, bool save);
};

} // namespace trelm

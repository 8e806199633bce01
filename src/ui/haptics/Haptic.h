#pragma once

#include "engine/json/Enum.h"

namespace trelm {

/// Short effects that confirm a tap, a toggle, a slider step or a drag threshold, played by the phone.
class Haptic {
public:
    NAMED_MEMBER_ENUM(HapticType, Click, Tick, Double_Click, None);

    /// Plays the first kind; the second is only told in the log.
    static void HapticFeedback(HapticType androidType, HapticType iosType);
    static void Click();
    static void Tick();
    static void DoubleClick();

    /// The master switch; nothing in the app clears it.
    static void SetAllowed(bool allowed);

private:
    static void Play(HapticType type);
};

} // namespace trelm

/*
 * Carries the member's id, the starting weeks and a close callback to the auto-pilot popup.
 */
#pragma once

#include "ui/popup/PopUpData.h"

#include <functional>

namespace trelm {

/// A league member's auto-pilot.
struct ToggleAutoPilotData : PopUpData {
    ToggleAutoPilotData() : PopUpData(EPopupType::ToggleAutoPilot) {}

    qint64 userID = 0;
    int defaultWeeks = 0;
    std::function<void()> onCloseAction;
};

} // namespace trelm

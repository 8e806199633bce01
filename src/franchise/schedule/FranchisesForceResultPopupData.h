#pragma once

#include "ui/popup/PopUpData.h"

#include <functional>
#include <memory>

namespace trelm {

struct LeagueSchedule;

/// The forced result of a scheduled game.
struct FranchisesForceResultPopupData : PopUpData {
    FranchisesForceResultPopupData() : PopUpData(EPopupType::FranchiseForceResultPopup) {}

    std::shared_ptr<LeagueSchedule> scheduleData;
    std::function<void()> onCloseAction;
};

} // namespace trelm

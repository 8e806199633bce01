#pragma once

#include "franchise/members/ToggleAutoPilotData.h"
#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/Slider.h"

namespace trelm {

struct ToggleAutoPilotData;
struct UserInfo;

/// Sets how many weeks, up to twenty, the game plays a member's team; none switches the auto-pilot off. The choice
/// is sent once the popup has closed, and the league is shown anew.
class ToggleAutoPilotPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Slider, autoPilotSlider)
    SCENE_STATE(int, selectedWeeks, SetSelectedWeeks, 0)
    SCENE_STATE(QString, weeksText, SetWeeksText)
    SCENE_STATE(QString, maxWeeksText, SetMaxWeeksText)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnPopupClose() override;

    Q_INVOKABLE void OnSliderValueChanged(double value);
    Q_INVOKABLE void OnClick_IncreaseWeek();
    Q_INVOKABLE void OnClick_DecreaseWeek();
    Q_INVOKABLE void OnClick_Confirm();

    /// Opens the popup for a member, starting at the weeks that the member has now; `onClose` runs when it closes.
    static void Open(const UserInfo& member, std::function<void()> onClose);

Q_SIGNALS:
    void sceneStateChanged();

private:
    std::shared_ptr<ToggleAutoPilotData> m_toggleAutoPilotData;
    qint64 m_userID = 0;
};

} // namespace trelm

#pragma once

#include "franchise/schedule/FranchisesForceResultPopupData.h"
#include "gateway/protocol/NetworkConfig.h"
#include "ui/popup/PopUpWindowBase.h"

#include <QColor>

namespace trelm {

struct FranchisesForceResultPopupData;
struct LeagueSchedule;

/// Forces a game's result: the home side, the away side, or none. A side's button toggles that side; confirm
/// accepts taps only once the choice differs from what is forced now, and sends the choice as its command.
class FranchiseForceResultPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, teamALogo, SetTeamALogo)
    SCENE_STATE(QString, teamBLogo, SetTeamBLogo)
    SCENE_STATE(QString, teamAUsername, SetTeamAUsername)
    SCENE_STATE(QString, teamBUsername, SetTeamBUsername)
    SCENE_STATE(QString, teamAScore, SetTeamAScore)
    SCENE_STATE(QString, teamBScore, SetTeamBScore)
    SCENE_STATE(QColor, teamAColor, SetTeamAColor)
    SCENE_STATE(QColor, teamBColor, SetTeamBColor)
    SCENE_STATE(bool, teamASelected, SetTeamASelected, false)
    SCENE_STATE(bool, teamBSelected, SetTeamBSelected, false)
    SCENE_STATE(bool, confirmEnabled, SetConfirmEnabled, false)
    SCENE_STATE(QString, confirmButtonText, SetConfirmButtonText, "L_confirm_CTA")

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnPopupClose() override;

    Q_INVOKABLE void OnClick_TeamA();
    Q_INVOKABLE void OnClick_TeamB();
    Q_INVOKABLE void OnClick_ConfirmButton();

Q_SIGNALS:
    void sceneStateChanged();

private:
    void UpdateConfirmBtn();
    /// The command that sends the current choice: a side's win, or none forced.
    NetworkConfig::NetworkAPIs GetSelectedForceResultAPI() const;

    std::shared_ptr<FranchisesForceResultPopupData> m_franchisesForceResultPopupData;
    std::shared_ptr<LeagueSchedule> m_scheduleData;
    int m_currentSelectedForceResult = 2;
};

} // namespace trelm

#pragma once

#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/SnapPager.h"

namespace trelm {

/// A few pages about franchise leagues. A player who has not been through them must page to the end, with no way
/// to close before, and is then marked as introduced; later the same pages come with a close button. It slides up
/// like every sheet: a sheet grown from nothing would draw its pictures from a raster made at that size.
class FranchiseHelpPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::SnapPager, scrollSnap)
    SCENE_STATE(bool, isFirstTime, SetIsFirstTime, false)
    SCENE_STATE(QString, titleKey, SetTitleKey, "L_FRANCHISE_CTA")
    SCENE_STATE(QString, nextButtonKey, SetNextButtonKey, "L_Next_CTA")

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;

    Q_INVOKABLE void OnCenteredPanelChanged(int panelIndex);
    Q_INVOKABLE void GoToNextPanel();

Q_SIGNALS:
    void sceneStateChanged();

private:
    bool IsOnLastPanel(int panelIndex) const;

    bool m_reachLastPanel = false;
};

} // namespace trelm

#pragma once

#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/SnapPager.h"

namespace trelm {

/// What this version brings, a page at a time. Once closed it stays away until the app is updated.
class WhatsNewPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, confirmButton)
    SCENE_REF(engine::SnapPager, pager)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnPopupClose() override;
    void OnAnimationComplete() override;

protected:
    void Start() override;
};

} // namespace trelm

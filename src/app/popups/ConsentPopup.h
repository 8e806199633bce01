#pragma once

#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/Button.h"

namespace trelm {

/// The user agreement and the privacy policy as two links; closing runs the caller's action once.
class ConsentPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, userAgreementButton)
    SCENE_REF(engine::Button, privacyButton)
    SCENE_LIST(engine::Button, closeButton)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnClick_Close() override;
    void OnClick_UserAgreement();
    void OnClick_Privacy();

protected:
    void Start() override;

private:
    static void OpenPage(const QString& address);

    std::shared_ptr<ConsentPopupData> m_popupData;
};

} // namespace trelm

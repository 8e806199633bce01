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
    /// Where the legal pages live.
    SCENE_VALUE(QString, legalPagesHost, "https://legal.trelm.example")

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnClick_Close() override;
    void OnClick_UserAgreement();
    void OnClick_Privacy();

    /// The page's address on the legal pages' host.
    QString LegalPage(const QString& path) const { return m_legalPagesHost + path; }

protected:
    void Start() override;

private:
    void OpenPage(const QString& path);

    std::shared_ptr<ConsentPopupData> m_popupData;
};

} // namespace trelm

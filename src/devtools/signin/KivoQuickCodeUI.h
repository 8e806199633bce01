#pragma once

#include "devtools/signin/TestAuthenticationManager.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

#include <memory>

namespace trelm::devtools {

/// The test sign-in's screen: one button signs in or out, a list lets the player choose a persona, and six links
/// open the publisher's pages in the SDK's browser. It owns the sign-in manager and runs it once a frame.
class KivoQuickCodeUI : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, loginLogoutButton)
    SCENE_REF(engine::Button, changePersonaButton)
    SCENE_REF(engine::Button, newsButton)
    SCENE_REF(engine::Button, newsAndDevBlogsButton)
    SCENE_REF(engine::Button, kivoCustomerCareButton)
    SCENE_REF(engine::Button, customerServiceButton)
    SCENE_REF(engine::Button, userAgreementButton)
    SCENE_REF(engine::Button, privacyAndCookiePolicyButton)
    SCENE_REF(QQuickItem, personaListParent)
    /// A button with a text label among its children, made once a persona.
    SCENE_VALUE(QString, personaButtonTemplate)
    /// Where the manager is, for the screen's status line.
    SCENE_STATE(QString, status, SetStatus)

public:
    explicit KivoQuickCodeUI(QQuickItem* parent = nullptr) : engine::Component(parent) {}

    TestAuthenticationManager* authenticationManager() const { return m_manager.get(); }

    void OnLoginLogoutButtonClicked();
    void ShowPersonaSelection();
    void LoginStateChanged(bool isLoggedIn);
    void OnNewsButtonClicked();
    void OnNewsAndDevBlogsButtonClicked();
    void OnKivoCustomerCareButtonClicked();
    void OnCustomerServiceButtonClicked();
    void OnUserAgreementButtonClicked();
    void OnPrivacyAndCookiePolicyButtonClicked();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetLoginLabel(const QString& text);
    /// Opens one of the publisher's pages: the host is a setting, the path is fixed.
    void OpenPage(const QString& host, const char* path);

    std::unique_ptr<TestAuthenticationManager> m_manager;
};

} // namespace trelm::devtools

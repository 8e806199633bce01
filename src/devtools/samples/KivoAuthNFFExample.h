#pragma once

#include "devtools/samples/AppAuthenticationExample.h"
#include "sdk/authentication/BrowserProvider.h"
#include "sdk/authentication/KivoAuthService.h"

namespace trelm::devtools {

/// After the app's sign-in sample: offers a browser sign-in and sign-out through the account service. It never quits
/// the app; after an error it starts over.
class KivoAuthNFFExample : public trelm::devtools::AppAuthenticationExample {
    Q_OBJECT
    QML_ELEMENT

public:
    NAMED_MEMBER_ENUM(KivoState, START, INIT_IN_PROGRESS, INIT_COMPLETE, BROWSER_LOGIN_IN_PROGRESS, LOGOUT_IN_PROGRESS,
                      DONE, ERROR);

    static constexpr std::uint32_t USER_INDEX = 0;

    explicit KivoAuthNFFExample(QQuickItem* parent = nullptr);

    KivoState _authExampleState = KivoState::START;
    std::shared_ptr<velk::authentication::KivoAuthService> _kivoAuthService;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> _browserProvider;

    void Login();
    void Logout();
    bool IsLoggedIn() const { return _authExampleState == KivoState::DONE; }
    /// Sets a placeholder access token (the code is not used) and logs what the identity service then holds.
    void ProcessLoginToken(const QString& code);

protected:
    void StartStep() override;
    void FrameStep() override;
    void Teardown() override;

private:
    void Move(KivoState to) { SampleScreen::Move(_authExampleState, to); }
    void Init();
    /// Forgets the service and the provider; their native objects go with them.
    void ReleaseAccountService();
};

} // namespace trelm::devtools

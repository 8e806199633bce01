#pragma once

#include "engine/core/Event.h"
#include "gateway/client/ServerType.h"
#include "gateway/protocol/Environment.h"
#include "gateway/signin/AccountRecords.h"
#include "gateway/signin/BrowserEventListener.h"
#include "sdk/authentication/AuthenticationService.h"
#include "sdk/authentication/Errors.h"
#include "sdk/foundation/IdentityService.h"

#include <QObject>
#include <QStringList>

namespace trelm {

/// A text of the SDK as the app's; an absent one is empty.
inline QString FromText(const velk::Text& text)
{
    return QString::fromStdString(text.value_or(""));
}

/// Signs the player in and keeps the result: the SDK's browser sign-in, then the account services' persona steps, up
/// to the gateway session id. One state machine, moved on by `Update` once a frame and by the answers it waits for.
class AuthenticationManager : public QObject {
public:
    NAMED_MEMBER_ENUM(STATE, NONE, START, READY, CHECK_PERSISTENCE_DATA, PERFORM_LOGIN, WAIT_FOR_LOGIN,
                      GET_PLAYER_TOKEN, GET_PERSONA_LIST, WAIT_FOR_PERSONA_LIST, PREPARE_PERSONA_LIST,
                      PERSONA_CONFIRMATION, GET_PERSONA_CODE, WAIT_FOR_PERSONA_CODE, GET_PERSONA_TOKEN,
                      WAIT_FOR_PERSONA_TOKEN, GET_CORVANE_SESSION_ID, WAIT_FOR_CORVANE_SESSION_ID, AUTO_LOGIN_FAILED,
                      LOGIN_SUCCESS, LOGIN_FAILED, LOGOUT_SUCCESS, LOGOUT_FAILED);

    using TokenInfo = velk::foundation::IIdentityService::TokenInfo;
    using BasePersonaInfo = velk::foundation::IIdentityService::BasePersonaInfo;
    using IdentityStatus = velk::foundation::IIdentityService::Status;
    using ResultCallback = std::function<void(std::optional<QString>)>;

    /// The progress of the one signed-in user. Sign-out clears it.
    struct SessionData {
        TokenInfo playerTokenInfo;
        std::optional<BasePersonaInfo> basePersonaInfo;
        QString PersonaCode;
        std::optional<AuthTokenResponse> PersonaToken;
        std::optional<LoginResponse> CorvaneResponse;
    };

    static constexpr std::uint32_t kCallbackGroup = 396;
    /// The gateway's codes that the login reply may carry.
    static constexpr qint64 kRetryLogin = 0xE0001;
    static constexpr qint64 kDuplicateLogin = 0x2D0001;
    static constexpr qint64 kAccountNotAvailable = 0x3F0001;
    /// The SDK's answer to a silent sign-in that nothing saved can restore.
    static constexpr auto kBrowserLoginRequired =
        std::uint32_t(velk::authentication::AuthenticationError::Code::IDENTITY_BROWSER_LOGIN_REQUIRED);

    /// Signed in (true) or not.
    static inline engine::Event<bool> LoginStateChanged;
    /// The player has to choose a persona.
    static inline engine::Event<> PersonaDataAvailable;

    /// Starts the SDK and its services. The environment must outlive the manager.
    AuthenticationManager(const Environment& environment, ServerType serverType);
    ~AuthenticationManager() override;

    void Update();

    const std::shared_ptr<velk::foundation::IHub>& Hub() const { return m_hub; }
    IdentityStatus GetIdentityStatus() const;
    STATE AuthState() const { return m_authState; }
    const QStringList& AuthLogs() const { return m_authLogs; }

    void SetState(STATE newState, const QString& message, const QString& popupTitle = {});
    void TryAutoLogin();
    void PerformLogin();
    void PerformLogout();
    /// Gives up the browser sign-in that is waiting, as a cancel at the page does; nothing when none waits.
    void CancelLogin();
    void ConfirmPersonaSelection(const QString& personaId);
    void ShowPersonaIfNotSelected();

    std::optional<PersonalStaticData> GetSelectedPersonaData() const;
    std::vector<PersonalStaticData> GetPersonaStaticData() const;
    std::optional<UserPlatform> GetCurrentUserPlatform() const;
    /// The session key of the last gateway login, or none.
    std::optional<QString> GetCorvaneSessionId() const;
    void OpenURL(const QString& url, bool external);
    void Cleanup();

    /// The fields of a record as a form body, in the record's order.
    template <typename Record>
    static QString ConvertJsonToFormUrlEncoded(const Record& record);

    static QStringList GetLibraryNameList();

private:
    const Settings& EnvSettings() const { return *m_environment.Settings; }
    bool IsStatic() const { return m_serverType == ServerType::LocalStatic; }
    bool IsIdentityReady() const;

    /// The sign-in at start with what is stored: restored by the SDK, or none.
    void PerformAutomaticLogin();
    void OnSavedSignInRefused();
    void FetchTokenInfo();
    void PerformDummyLogin();
    void OnLogin(const velk::Maybe<velk::authentication::AuthenticationService::Response>& response,
                 const velk::Maybe<velk::foundation::Error>& error);
    void OnLogout(const velk::Maybe<velk::authentication::AuthenticationService::Response>& response,
                  const velk::Maybe<velk::foundation::Error>& error);
    void ShowLoginPopup(const QString& title, const QString& message);

    // The account-service steps.
    void GetPersonaListByAPI();
    void OnPersonaList(const QString& reply);
    void FetchPersonaList();
    void GetPersonaCode(ResultCallback result);
    void GetPersonaToken(ResultCallback result);
    void GetCorvaneSessionId(ResultCallback result);
    void OnPersonaCode(const std::optional<QString>& code);
    void OnPersonaToken(const std::optional<QString>& reply);
    void OnCorvaneSession(const std::optional<QString>& reply);

    PersonalStaticData ToStaticData(const BasePersonaInfo& persona) const;

    const Environment& m_environment;
    ServerType m_serverType;
    STATE m_authState = STATE::NONE;
    SessionData m_currentSessionData;
    std::vector<BasePersonaInfo> m_personaInfos;
    std::optional<PersonaResponse> m_validPersonaResponse;
    QStringList m_authLogs;
    /// The gateway's retry code restarts the login once a sign-in.
    int m_loginRetries = 0;
    /// "Signed out" has been told since the last sign-in began or succeeded: a failed sign-in and the sign-out that
    /// follows it are one sign-out to whoever listens.
    bool m_isSignOutTold = false;

    std::shared_ptr<velk::foundation::IHub> m_hub;
    std::shared_ptr<BrowserEventListener> m_browserEventListener;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> m_browserProvider;
    std::shared_ptr<velk::authentication::AuthenticationService> m_authService;
};

} // namespace trelm

#pragma once

#include "devtools/signin/AuthenticationConfig.h"
#include "engine/core/Event.h"
#include "engine/json/Enum.h"
#include "gateway/protocol/Environment.h"
#include "gateway/signin/BrowserEventListener.h"
#include "sdk/authentication/AuthenticationService.h"
#include "sdk/authentication/BrowserProvider.h"
#include "sdk/bridge/Hub.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <optional>

namespace trelm::devtools {

/// A persona as the persona list shows it.
struct PersonalStaticData {
    QString personaId;
    QString pidId;
    QString displayName;
    QString name;
    QString nickName;
    QString namespaceName;
    std::optional<QString> platformName;
};

/// The developer's copy of the app's sign-in: the quick-code login in the SDK's browser, the player's token, the
/// persona list, the persona's code and token from the account service, then the gateway session, each step run
/// through the test HTTP client and reported to the test sign-in screen. Its owner runs `FrameStep` once a frame.
class TestAuthenticationManager : public QObject {
    Q_OBJECT

public:
    NAMED_MEMBER_ENUM(STATE, NONE, START, CHECK_PERSISTENCE_DATA, PERFORM_LOGIN, WAIT_FOR_LOGIN, GET_PLAYER_TOKEN,
                      GET_PERSONA_LIST, PERSONA_CONFIRMATION, GET_PERSONA_CODE, WAIT_FOR_PERSONA_CODE,
                      GET_PERSONA_TOKEN, WAIT_FOR_PERSONA_TOKEN, GET_CORVANE_SESSION_ID, WAIT_FOR_CORVANE_SESSION_ID,
                      LOGIN_SUCCESS, LOGIN_FAILED);

    static constexpr std::uint32_t kTestCallbackGroup = 396;
    static constexpr const char* CLIENT_ID = "ZEFIA_75_YAVY_UHU";
    static constexpr const char* LOCALE = "en_US";
    static constexpr const char* REDIRECT_URL = "http://127.0.0.1/success";

    /// Year, then environment, then key.
    using Config = std::map<QString, QString>;
    using ConfigTable = std::map<QString, std::map<QString, Config>>;

    /// Starts the SDK and the sign-in service; may already be on its way to an automatic sign-in.
    TestAuthenticationManager();
    ~TestAuthenticationManager() override;

    void FrameStep();
    void PerformLogin();
    void PerformLogout();
    void ConfirmPersonaSelection(const QString& personaId);
    bool IsLoggedIn() const { return AuthState == STATE::LOGIN_SUCCESS; }
    QList<PersonalStaticData> GetPersonaStaticData() const;
    /// The console platform of the chosen persona, by its namespace.
    std::optional<UserPlatform> GetCurrentUserPlatform() const;
    void OpenURL(const QString& url, bool external);
    /// Forgets the browser provider and the service, then the hub, each destroyed before the next.
    void Release();

    velk::foundation::IIdentityService::Status IdentityStatus() const;
    const Config* active_config() const;
    static const ConfigTable& ConfigData();
    static const Config* GetConfig(const QString& year, const QString& environment);
    static QString GetCorvaneService(const QString& year);
    virtual std::vector<std::string> GetLibraryNameList() const;

    /// True on reaching `LOGIN_SUCCESS`, false on leaving it.
    static inline engine::Event<bool> LoginStateChanged;
    /// The player has to choose a persona.
    static inline engine::Event<> PersonaDataAvailable;

    STATE AuthState = STATE::NONE;
    SessionData currentSessionData;
    std::shared_ptr<velk::foundation::IHub> Hub;
    std::shared_ptr<BrowserEventListener> browserEventListener;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> BrowserProvider;
    std::shared_ptr<velk::authentication::AuthenticationService> AuthService;
    std::vector<velk::foundation::IIdentityService::BasePersonaInfo> personaInfos;
    QStringList AuthLogs;

private:
    void SetState(STATE newState, const QString& message);
    void FetchTokenInfo();
    void FetchPersonaList();
    void GetPersonaCode();
    void GetPersonaToken();
    void GetCorvaneSessionId();
    void OnPersonaCode(const std::optional<QString>& code);
    void OnPersonaToken(const std::optional<QString>& reply);
    void OnCorvaneSession(const std::optional<QString>& reply);
    bool IsReady() const;
    QString Text(const char* key) const;

    bool m_isReleased = false;
};

/// The form body of a JSON object's members, in their order, each side escaped.
QString ConvertJsonToFormUrlEncoded(const QByteArray& json);

} // namespace trelm::devtools

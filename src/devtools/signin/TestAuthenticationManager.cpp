#include "devtools/signin/TestAuthenticationManager.h"

#include "devtools/samples/SampleScreen.h"
#include "devtools/settings/DevSettings.h"
#include "devtools/signin/AuthenticationStorage.h"
#include "devtools/signin/TestNetworkManager.h"
#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "gateway/protocol/FormEncoding.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/foundation/EnvironmentService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/persistence/PersistenceService.h"

#include <utility>

namespace trelm::devtools {

using velk::authentication::AuthenticationService;
using SdkError = velk::foundation::Error;
using Status = velk::foundation::IIdentityService::Status;

namespace {

const QString kPrefix = QStringLiteral("[AuthenticationManager] ");
constexpr int kAuthenticationSource = 317239;

void Info(const QString& line)
{
    engine::log::Info(kPrefix + line);
}

void LogError(const QString& line)
{
    engine::log::Error(kPrefix + line);
}

} // namespace

QString ConvertJsonToFormUrlEncoded(const QByteArray& json)
{
    const auto fields = engine::json::Parse<engine::OrderedMap<QString, QString>>(json);
    return fields ? form::Encode(*fields) : QString();
}

const TestAuthenticationManager::ConfigTable& TestAuthenticationManager::ConfigData()
{
    // Made from the settings as they stand, which a test may load again.
    static ConfigTable table;
    table = [] {
        const auto& settings = DevSettings::Get();
        const auto& hosts = settings.Values();
        // The hosts are settings, the same for both environments here; each environment has its own secret.
        const auto entry = [&](const char* serviceName, const char* clientId, const char* releaseType,
                               const QString& secret) {
            return Config{{"corvane_id", serviceName},
                          {"corvane_wal_url", hosts.GatewayHost + "/wal/"},
                          {"accounts_server", hosts.AccountsHost},
                          {"gateway_server", hosts.AccountGatewayHost},
                          {"clientId", clientId},
                          {"clientSecret", secret},
                          {"release_type", releaseType}};
        };
        return ConfigTable{
            {"25",
             {{"int", entry("brennic-2025-pc-dl-gen5", "TRELM_25_COMP_APP", "test", hosts.PreviousYearIntClientSecret)},
              {"prod",
               entry("brennic-2025-pc-gen5", "TRELM_25_COMP_APP", "prod", hosts.PreviousYearProdClientSecret)}}},
            {"26",
             {{"int", entry("brennic-2026-pc-dl", CLIENT_ID, "test", hosts.IntClientSecret)},
              {"prod", entry("brennic-2026-pc", CLIENT_ID, "prod", settings.Client().VelkClientSecret)}}}};
    }();
    return table;
}

const TestAuthenticationManager::Config* TestAuthenticationManager::GetConfig(const QString& year,
                                                                              const QString& environment)
{
    const auto& table = ConfigData();
    const auto found = table.find(year);
    if (found == table.end())
        return nullptr;
    const auto entry = found->second.find(environment);
    return entry == found->second.end() ? nullptr : &entry->second;
}

QString TestAuthenticationManager::GetCorvaneService(const QString& year)
{
    return "brennic-20" + year + "-pc-trelm";
}

std::vector<std::string> TestAuthenticationManager::GetLibraryNameList() const
{
    return {"VelkFoundation", "VelkAuthentication", "VelkBrowserProvider"};
}

const TestAuthenticationManager::Config* TestAuthenticationManager::active_config() const
{
    const auto* config = GetConfig("26", "prod");
    if (!config)
        LogError("ActiveConfig is null. Please check the configuration.");
    return config;
}

QString TestAuthenticationManager::Text(const char* key) const
{
    const auto* config = active_config();
    const auto found = config ? config->find(key) : Config::const_iterator();
    return config && found != config->end() ? found->second : QString();
}

TestAuthenticationManager::TestAuthenticationManager()
{
    SetState(STATE::START, "Starting the initialization");
    const auto& settings = DevSettings::Get().Client();
    Hub = velk::SdkManager::StartSdk(
        velk::foundation::HubConfig{.clientId = CLIENT_ID,
                                    .overrideEnvironmentIdentifier = "PROD",
                                    .encryptionSeed = settings.VelkEncryptionSeed.toStdString()},
        GetLibraryNameList());
    Hub->getLoggingService()->setThresholdLogLevel(velk::foundation::ILoggingService::LogLevel::VERBOSE);
    Hub->getPersistenceService()->initializeWithStreamDelegate(nullptr);
    Hub->getEnvironmentService()->setReleaseType(std::string("release"));
    Info("Hub initialized successfully.");

    browserEventListener = BrowserEventListener::Create();
    BrowserProvider = velk::browserprovider::SystemBrowserProvider::create(Hub);
    AuthService = AuthenticationService::createService(Hub);
    const auto& developer = DevSettings::Get().Values();
    if (const auto error = AuthService->initialize(
            AuthenticationService::Configuration{.clientId = CLIENT_ID,
                                                 .prodClientSecret = settings.VelkClientSecret.toStdString(),
                                                 .prodCryptSecret = settings.VelkCryptSecret.toStdString(),
                                                 .intClientSecret = developer.IntClientSecret.toStdString(),
                                                 .intCryptSecret = developer.IntCryptSecret.toStdString(),
                                                 .locale = LOCALE,
                                                 .redirectUrl = REDIRECT_URL,
                                                 .browserProvider = BrowserProvider})) {
        LogError(QStringLiteral("Error initializing AuthService: code %1 reason %2 ")
                     .arg(error->code)
                     .arg(FromSdk(error->reason)));
        return;
    }
    Info("AuthenticaionService initialized successfully.");
    Hub->getIdentityService()->addStatusUpdateCallback({engine::Guarded(this, [](Status status, std::uint32_t user) {
        const auto shown = status == Status::REFRESHED ? Status::REFRESHING : status;
        Info(QStringLiteral("Identity status %1 for userIndex %2.")
                 .arg(IdentityStatusName(static_cast<std::uint32_t>(shown)))
                 .arg(user));
    })});
    SetState(STATE::CHECK_PERSISTENCE_DATA, "Check if the user was logged in earlier");
}

TestAuthenticationManager::~TestAuthenticationManager()
{
    Release();
}

void TestAuthenticationManager::Release()
{
    // The screen releases before it drops the manager, whose end would release again.
    if (std::exchange(m_isReleased, true))
        return;
    BrowserProvider.reset();
    browserEventListener.reset();
    AuthService.reset();
    Hub.reset();
    velk::SdkManager::StopSdk();
}

void TestAuthenticationManager::SetState(STATE newState, const QString& message)
{
    const STATE oldState = AuthState;
    AuthState = newState;
    const QString line =
        QStringLiteral("[AuthenticationManager] SetState : %1 message : %2").arg(engine::EnumName(newState), message);
    AuthLogs.append(line);
    if (newState == STATE::LOGIN_FAILED)
        engine::log::Error(line);
    else
        engine::log::Info(line);
    const bool isIn = newState == STATE::LOGIN_SUCCESS;
    if (isIn != (oldState == STATE::LOGIN_SUCCESS))
        LoginStateChanged.Raise(isIn);
}

Status TestAuthenticationManager::IdentityStatus() const
{
    return Hub ? Hub->getIdentityService()->getStatus(0) : Status::UNUSED;
}

bool TestAuthenticationManager::IsReady() const
{
    return IdentityStatus() == Status::READY;
}

void TestAuthenticationManager::FrameStep()
{
    if (!Hub) {
        LogError("Hub is null, Authentication cannot work");
        return;
    }
    switch (AuthState) {
    case STATE::CHECK_PERSISTENCE_DATA:
        if (AuthenticationStorage::GetUserId().isEmpty())
            SetState(STATE::START, "Not doing auto login as player was not logged in the last session");
        else
            SetState(STATE::PERFORM_LOGIN, "Start login flow as user was logged in the last session");
        break;
    case STATE::PERFORM_LOGIN:
        PerformLogin();
        break;
    case STATE::GET_PLAYER_TOKEN:
        FetchTokenInfo();
        break;
    case STATE::GET_PERSONA_LIST:
        FetchPersonaList();
        break;
    case STATE::GET_PERSONA_CODE:
        GetPersonaCode();
        break;
    case STATE::GET_PERSONA_TOKEN:
        GetPersonaToken();
        break;
    case STATE::GET_CORVANE_SESSION_ID:
        GetCorvaneSessionId();
        break;
    default:
        break;
    }
    Hub->idle();
    Hub->invokeCallbacks();
}

void TestAuthenticationManager::PerformLogin()
{
    using Request = AuthenticationService::LoginQuickCodeRequest;
    Info("LoginQuickCodeRequest Logging in.");
    AuthService->login(
        Request{.userIndex = 0,
                .redirectUri = REDIRECT_URL,
                .existingKivoLoginAction = Request::ExistingKivoLoginAction::AUTO_USE_ACCOUNT,
                .bypassLoginPage = false,
                .hideCreateButton = true},
        {engine::Guarded(this,
                         [this](velk::Maybe<AuthenticationService::Response> response, velk::Maybe<SdkError> error) {
                             if (error)
                                 SetState(STATE::LOGIN_FAILED,
                                          QStringLiteral("LoginQuickCodeRequest Login failed. Code: %1 Reason: %2")
                                              .arg(error->code)
                                              .arg(FromSdk(error->reason)));
                             else if (response && response->success)
                                 SetState(STATE::GET_PLAYER_TOKEN, "LoginQuickCodeRequest Login succeeded");
                             else
                                 SetState(STATE::LOGIN_FAILED, "LoginQuickCodeRequest Login failed (unknown error)");
                         }),
         kTestCallbackGroup});
    SetState(STATE::WAIT_FOR_LOGIN, "Wait for server login process...");
}

void TestAuthenticationManager::FetchTokenInfo()
{
    Info("Fetching token info");
    const auto info = Hub->getIdentityService()->getTokenInfo(0);
    if (!info || !info->accessToken || info->accessToken->empty()) {
        SetState(STATE::LOGIN_FAILED, "No valid player access token. cannot login");
        return;
    }
    // Every field but the token itself.
    const std::pair<const char*, QString> fields[] = {
        {"accessTokenType", FromSdk(info->accessTokenType)},
        {"clientId", FromSdk(info->clientId)},
        {"productId", FromSdk(info->productId)},
        {"scope", FromSdk(info->scope)},
        {"expirationTime", QString::number(info->expirationTime)},
        {"issueTime", QString::number(info->issueTime)},
        {"pidId", FromSdk(info->pidId)},
        {"pidType", FromSdk(info->pidType)},
        {"userId", FromSdk(info->userId)},
        {"personaId", FromSdk(info->personaId)},
        {"gameStatePersonaId", FromSdk(info->gameStatePersonaId)},
        {"anonymous", info->anonymous ? "True" : "False"},
        {"isUnderage", info->isUnderage ? "True" : "False"},
        {"telemetryId", FromSdk(info->telemetryId)},
        {"ipGeoCountryCode", FromSdk(info->ipGeoCountryCode)},
        {"userCountryCode", FromSdk(info->userCountryCode)},
        {"deviceId", FromSdk(info->deviceId)},
        {"ageGroup", FromSdk(info->ageGroup)},
        {"playerNetworkId", FromSdk(info->playerNetworkId)},
    };
    for (const auto& [name, value] : fields)
        Info(QStringLiteral("%1 %2").arg(QString::fromLatin1(name), value));
    currentSessionData.playerTokenInfo = info;
    AuthenticationStorage::SaveUserId(FromSdk(info->userId));
    SetState(STATE::GET_PERSONA_LIST, "got valid player access token ");
}

void TestAuthenticationManager::FetchPersonaList()
{
    Info("Fetching persona list for user index 0");
    if (!IsReady()) {
        SetState(STATE::LOGIN_FAILED, "Identity status is not READY. Cannot fetch persona list.");
        return;
    }
    const auto& token = currentSessionData.playerTokenInfo;
    if (!token || !token->accessToken || token->accessToken->empty()) {
        SetState(STATE::LOGIN_FAILED, "There is no player access token, cannot fetch persona list");
        return;
    }
    personaInfos = Hub->getIdentityService()->getPersonaInfoList(0).value_or(decltype(personaInfos){});
    if (personaInfos.empty()) {
        SetState(STATE::LOGIN_FAILED, "No personas found for the user.");
        return;
    }
    if (const auto stored = AuthenticationStorage::GetSelectedPersonaId(FromSdk(token->userId)); !stored.isEmpty()) {
        ConfirmPersonaSelection(stored);
        return;
    }
    PersonaDataAvailable.Raise();
    SetState(STATE::PERSONA_CONFIRMATION, "User has to select a persona to move forward");
}

void TestAuthenticationManager::ConfirmPersonaSelection(const QString& personaId)
{
    const velk::foundation::IIdentityService::BasePersonaInfo* chosen = nullptr;
    for (const auto& persona : personaInfos) {
        if (FromSdk(persona.personaId) == personaId)
            chosen = &persona;
    }
    if (!chosen) {
        SetState(STATE::LOGIN_FAILED, "Cannot set persona id " + personaId);
        return;
    }
    currentSessionData.basePersonaInfo = *chosen;
    const auto& token = currentSessionData.playerTokenInfo;
    AuthenticationStorage::SaveSelectedPersonaId(token ? FromSdk(token->userId) : QString(), personaId);
    SetState(STATE::GET_PERSONA_CODE, "setting persona to " + FromSdk(chosen->displayName));
}

void TestAuthenticationManager::GetPersonaCode()
{
    const auto& persona = currentSessionData.basePersonaInfo;
    if (!IsReady() || !persona || FromSdk(persona->personaId).isEmpty()) {
        LogError(IsReady() ? "GetPersonaCode: no persona is chosen." : "GetPersonaCode: identity status is not READY.");
        OnPersonaCode(std::nullopt);
        return;
    }
    // What the address carries from outside is escaped, so that it cannot add a parameter of its own.
    const QString address = QStringLiteral("https://%1/connect/auth?hide_create=true").arg(Text("accounts_server")) +
                            QStringLiteral("&release_type=%1").arg(Text("release_type")) +
                            "&response_type=code&redirect_uri=http://127.0.0.1/success" +
                            QStringLiteral("&client_id=%1").arg(Text("clientId")) +
                            "&authentication_source=317239&machineProfileKey=null&persona_id=" +
                            form::PercentEncode(FromSdk(persona->personaId)) +
                            "&persona_namespace=" + form::PercentEncode(FromSdk(persona->namespaceName)) +
                            "&access_token=";
    Info("GetPersonaCode request: " + address);
    SetState(STATE::WAIT_FOR_PERSONA_CODE, "client has to wait to get GetPersonaCode call");
    auto* network = TestNetworkManager::Instance();
    if (!network) {
        LogError("GetPersonaCode request failed: no test network manager is loaded");
        OnPersonaCode(std::nullopt);
        return;
    }
    network->GetRequest(address + form::PercentEncode(FromSdk(currentSessionData.playerTokenInfo->accessToken)),
                        engine::Guarded(this,
                                        [this](const QString& finalAddress) {
                                            Info("GetPersonaCode request succeeded.");
                                            const auto code = form::QueryParameter(finalAddress, "code");
                                            if (!code || code->isEmpty()) {
                                                LogError("Code parameter not found in the response.");
                                                OnPersonaCode(std::nullopt);
                                                return;
                                            }
                                            Info("Persona code extracted.");
                                            OnPersonaCode(code);
                                        }),
                        engine::Guarded(this,
                                        [this](const QString& message) {
                                            LogError("GetPersonaCode request failed: " + message);
                                            OnPersonaCode(std::nullopt);
                                        }),
                        std::nullopt, REDIRECT_URL);
}

void TestAuthenticationManager::OnPersonaCode(const std::optional<QString>& code)
{
    if (!code) {
        SetState(STATE::LOGIN_FAILED, "Did not get persona code");
        return;
    }
    currentSessionData.PersonaCode = *code;
    SetState(STATE::GET_PERSONA_TOKEN, "Got Persona code ");
}

void TestAuthenticationManager::GetPersonaToken()
{
    Info("GetPersonaToken using code");
    if (!IsReady() || currentSessionData.PersonaCode.isEmpty()) {
        LogError(IsReady() ? "GetPersonaToken: there is no persona code."
                           : "GetPersonaToken: identity status is not READY.");
        OnPersonaToken(std::nullopt);
        return;
    }
    const PersonaTokenRequestPayload payload{.client_id = Text("clientId"),
                                             .grant_type = "authorization_code",
                                             .client_secret = Text("clientSecret"),
                                             .redirect_uri = REDIRECT_URL,
                                             .code = currentSessionData.PersonaCode,
                                             .release_type = Text("release_type"),
                                             .authentication_source = kAuthenticationSource,
                                             .token_format = "JWS"};
    const QString body = ConvertJsonToFormUrlEncoded(engine::json::Write(payload));
    SetState(STATE::WAIT_FOR_PERSONA_TOKEN, "client has to wait to get persona token");
    auto* network = TestNetworkManager::Instance();
    if (!network) {
        LogError("GetPersonaToken request failed: no test network manager is loaded");
        OnPersonaToken(std::nullopt);
        return;
    }
    network->PostRequest(QStringLiteral("https://%1/connect/token").arg(Text("accounts_server")),
                         engine::http::Headers{{"Content-Type", "application/x-www-form-urlencoded"}}, body,
                         engine::Guarded(this,
                                         [this](const QString& reply) {
                                             Info("GetPersonaToken request succeeded.");
                                             OnPersonaToken(reply);
                                         }),
                         engine::Guarded(this, [this](const QString& message) {
                             LogError("GetPersonaToken request failed: " + message);
                             OnPersonaToken(std::nullopt);
                         }));
}

void TestAuthenticationManager::OnPersonaToken(const std::optional<QString>& reply)
{
    if (!reply) {
        SetState(STATE::LOGIN_FAILED, "failed to get persona token");
        return;
    }
    // A reply that is no token record fails here; one without a token is caught by the gateway step.
    auto token = engine::json::Parse<AuthTokenResponse>(reply->toUtf8());
    if (!token) {
        SetState(STATE::LOGIN_FAILED, "failed to get persona token");
        return;
    }
    currentSessionData.PersonaToken = std::move(*token);
    SetState(STATE::GET_CORVANE_SESSION_ID, "got the persona token ");
}

void TestAuthenticationManager::GetCorvaneSessionId()
{
    Info("GetCorvaneSessionId using persona token");
    if (!IsReady() || currentSessionData.PersonaToken.access_token.isEmpty()) {
        LogError(IsReady() ? "GetCorvaneSessionId: there is no persona token."
                           : "GetCorvaneSessionId: identity status is not READY.");
        OnCorvaneSession(std::nullopt);
        return;
    }
    const engine::http::Headers headers{{"Content-Type", "application/json"},
                                        {"X-Application-Key", "BRENNIC-TRELM"},
                                        {"Accept", "application/json"},
                                        {"X-CORVANE-ID", Text("corvane_id")}};
    const CorvaneSessionRequestPayload payload{.accessToken = currentSessionData.PersonaToken.access_token,
                                               .productName = GetCorvaneService("26")};
    SetState(STATE::WAIT_FOR_CORVANE_SESSION_ID, "client has to wait to get corvane session id");
    auto* network = TestNetworkManager::Instance();
    if (!network) {
        LogError("GetCorvaneSessionId request failed: no test network manager is loaded");
        OnCorvaneSession(std::nullopt);
        return;
    }
    network->PostRequest("https://" + Text("corvane_wal_url") + "authentication/login", headers,
                         QString::fromUtf8(engine::json::Write(payload)),
                         engine::Guarded(this,
                                         [this](const QString& reply) {
                                             Info("GetCorvaneSessionId request succeeded.");
                                             OnCorvaneSession(reply);
                                         }),
                         engine::Guarded(this, [this](const QString& message) {
                             LogError("GetCorvaneSessionId request failed: " + message);
                             OnCorvaneSession(std::nullopt);
                         }));
}

void TestAuthenticationManager::OnCorvaneSession(const std::optional<QString>& reply)
{
    // An error reply, or one without a session, is no sign-in.
    const auto response = reply ? engine::json::Parse<LoginResponse>(reply->toUtf8()) : std::nullopt;
    if (!response || response->userLoginInfo.sessionKey.isEmpty()) {
        SetState(STATE::LOGIN_FAILED, "failed to get valid corvane session id");
        return;
    }
    currentSessionData.CorvaneResponse = *response;
    SetState(STATE::LOGIN_SUCCESS, "got the corvane session id ");
}

void TestAuthenticationManager::PerformLogout()
{
    if (AuthState == STATE::NONE) {
        Info("Auth service is not initialized");
        return;
    }
    Info("AuthenticationService Performing logout");
    AuthService->logout(
        0, {engine::Guarded(this,
                            [this](velk::Maybe<AuthenticationService::Response> response, velk::Maybe<SdkError> error) {
                                if (error) {
                                    SetState(STATE::LOGIN_FAILED,
                                             QStringLiteral("AuthenticationService logout failed. Code: %1 Reason: %2")
                                                 .arg(error->code)
                                                 .arg(FromSdk(error->reason)));
                                } else if (response && response->success) {
                                    SetState(STATE::START, "AuthenticationService logout succeeded");
                                    AuthenticationStorage::ClearAll();
                                } else {
                                    SetState(STATE::LOGIN_FAILED,
                                             "AuthenticationService logout failed (unknown error)");
                                }
                            }),
            kTestCallbackGroup});
}

QList<PersonalStaticData> TestAuthenticationManager::GetPersonaStaticData() const
{
    const auto& environment = DevSettings::Get().UserPlatform;
    const auto& token = currentSessionData.playerTokenInfo;
    QList<PersonalStaticData> records;
    for (const auto& persona : personaInfos) {
        Info(QStringLiteral("Persona Info: personaId %1, anonymousId %2, displayName %3, name %4, nickName %5, "
                            "namespaceName %6")
                 .arg(FromSdk(persona.personaId), FromSdk(persona.anonymousId), FromSdk(persona.displayName),
                      FromSdk(persona.name), FromSdk(persona.nickName), FromSdk(persona.namespaceName)));
        PersonalStaticData record{.personaId = FromSdk(persona.personaId),
                                  .pidId = token ? FromSdk(token->pidId) : QString(),
                                  .displayName = FromSdk(persona.displayName),
                                  .name = FromSdk(persona.name),
                                  .nickName = FromSdk(persona.nickName),
                                  .namespaceName = FromSdk(persona.namespaceName)};
        // Each persona's own platform, by its namespace.
        for (const auto& [type, platform] : environment) {
            if (platform.Namespace == record.namespaceName) {
                record.platformName = platform.PlatformName;
                break;
            }
        }
        records.append(record);
    }
    return records;
}

std::optional<UserPlatform> TestAuthenticationManager::GetCurrentUserPlatform() const
{
    const auto& persona = currentSessionData.basePersonaInfo;
    if (!persona) {
        LogError("Persona info is not set. Cannot determine Corvane Service ID.");
        return std::nullopt;
    }
    for (const auto& [type, platform] : DevSettings::Get().UserPlatform) {
        if (platform.Namespace == FromSdk(persona->namespaceName))
            return platform;
    }
    return std::nullopt;
}

void TestAuthenticationManager::OpenURL(const QString& url, bool external)
{
    if (external) {
        engine::Device::Get().OpenUrl(url);
        return;
    }
    if (BrowserProvider)
        BrowserProvider->show(url.toStdString(), std::string(REDIRECT_URL), browserEventListener);
}

} // namespace trelm::devtools

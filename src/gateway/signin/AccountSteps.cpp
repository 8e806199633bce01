// The account-service steps of the sign-in: persona list, persona choice, persona code, persona token, gateway login.
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "gateway/client/AuthNetworkManager.h"
#include "gateway/protocol/FormEncoding.h"
#include "gateway/signin/AuthenticationManager.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "gateway/signin/PersonaFilter.h"
#include "shell/ShellHooks.h"

namespace trelm {
namespace {

// Looks the client up anew for each request, since the instance may not be there, and logs that
// case for the four request steps. A null result means that nothing can be sent, so the calling
// step has to end itself: GetPersonaListByAPI fails the sign-in, the others hand nullopt to their
// callback.
AuthNetworkManager* Client()
{
    auto* client = AuthNetworkManager::Instance();
    if (!client)
        engine::log::Error("[AuthenticationManager] There is no AuthNetworkManager to send the request");
    return client;
}

/// A value that a peer gave, made safe for a query or a path.
QString Peer(const velk::Text& text)
{
    return form::PercentEncode(FromText(text));
}

constexpr auto kFetchPersonaTitle = "L_Failed_To_Fetch_Persona_Title";
constexpr auto kNoPersonaTitle = "L_No_Persona";
constexpr int kTokenAuthenticationSource = 317239;

} // namespace

// Turns a record into a form body by way of JSON: the record is written, read back as an ordered
// map of texts, and then encoded. Number fields have to come back as text for this, such as
// authentication_source, where 317239 becomes "317239". If the map cannot be read the body is
// empty. The template is defined in this source file, so another one cannot instantiate it.
template <typename Record>
QString AuthenticationManager::ConvertJsonToFormUrlEncoded(const Record& record)
{
    const auto fields = engine::json::Parse<engine::OrderedMap<QString, QString>>(engine::json::Write(record));
    return fields ? form::Encode(*fields) : QString();
}

// Asks the account service for the active personas of the signed-in user. Update calls it in
// GET_PERSONA_LIST, after FetchTokenInfo has filled playerTokenInfo; without a user id, a ready
// identity or a client it fails the sign-in instead of sending. The reply goes on to
// OnPersonaList.
void AuthenticationManager::GetPersonaListByAPI()
{
    // A reference into the session data, which SetState empties by way of PerformLogout when the
    // state is LOGIN_FAILED. The token must not be read after a failure, so each failing branch
    // returns at once.
    const auto& token = m_currentSessionData.playerTokenInfo;
    if (FromText(token.userId).isEmpty()) {
        const QString message = "No selected persona id found in storage. Cannot fetch persona list by API.";
        engine::log::Error("[AuthenticationManager] " + message);
        SetState(STATE::LOGIN_FAILED, message);
        return;
    }
    if (!IsIdentityReady()) {
        SetState(STATE::LOGIN_FAILED, "Identity status is not READY, cannot fetch persona list.");
        return;
    }
    auto* client = Client();
    if (!client) {
        SetState(STATE::LOGIN_FAILED, "failed to get persona list from API : no client", kFetchPersonaTitle);
        return;
    }
    const QString url = EnvSettings().VelkGateway + "pids/" + Peer(token.userId) +
                        "/personas?status=ACTIVE&access_token=" + Peer(token.accessToken);
    // The waiting state is set before the request goes out. Update takes no step from it, so the
    // next frame does not send the request again, and a reply that came at once would not have its
    // new state overwritten.
    SetState(STATE::WAIT_FOR_PERSONA_LIST, "wait to get persona list");
    // The query carries the access token, so the log gets the address without it.
    engine::log::Info("[AuthenticationManager] GetPersonaListByAPI request: {0}", WithoutQuery(url));
    client->GetRequest(url, engine::Guarded(this, [this](const QString& reply) { OnPersonaList(reply); }),
                       engine::Guarded(this,
                                       [this](const QString& error) {
                                           SetState(STATE::LOGIN_FAILED,
                                                    "failed to get persona list from API : " + error,
                                                    kFetchPersonaTitle);
                                       }),
                       AuthNetworkManager::Headers{{"X-Expand-Results", "true"}});
}

void AuthenticationManager::OnPersonaList(const QString& reply)
{
    engine::log::Info("[AuthenticationManager] GetPersonaListByAPI request success: " + reply);
    QString error;
    const auto personas = engine::json::Parse<PersonaResponse>(reply.toUtf8(), &error);
    if (!personas) {
        SetState(STATE::LOGIN_FAILED,
                 "failed to parse persona list from API message : " + error + " stack : No stack trace available",
                 kFetchPersonaTitle);
        return;
    }
    // The filtered reply is kept as a member because FetchPersonaList builds the offered personas
    // from it in a later Update.
    m_validPersonaResponse = FilterValidPersona(*personas, m_environment);
    const auto& kept = m_validPersonaResponse->personas->persona;
    for (const auto& persona : kept.value_or(std::vector<PersonaInfo>{})) {
        engine::log::Info(
            "[AuthenticationManager] Persona Info: personaId {0}, displayName {1}, name {2}, namespaceName {3}, "
            "status {4}",
            persona.personaId, persona.displayName, persona.name, persona.namespaceName, persona.status);
    }
    // kept refers into m_validPersonaResponse, which a failure resets, so nothing may read it
    // after this choice. A reply that parsed but has no persona left after the filter ends with
    // the no-persona title rather than the fetch-failure one.
    if (kept && !kept->empty())
        SetState(STATE::PREPARE_PERSONA_LIST, "got persona list from API");
    else
        SetState(STATE::LOGIN_FAILED, "no active personas found for the user", kNoPersonaTitle);
}

// Fills m_personaInfos, the list that GetPersonaStaticData hands out and ConfirmPersonaSelection
// searches, then either takes the persona remembered for this user or asks the player. The static
// server offers four fixed personas; otherwise they come from the response that OnPersonaList
// kept.
void AuthenticationManager::FetchPersonaList()
{
    m_personaInfos.clear();
    const auto offer = [this](const char* id, const char* display, const char* name, const char* nick,
                              const char* space) {
        m_personaInfos.push_back({id, {}, display, name, nick, space});
    };
    if (IsStatic()) {
        offer("ps-persona-id", "PS Display Name", "PS Name", "PS Nickname", "ps3");
        offer("xbox-persona-id", "Xbox Display Name", "Xbox Name", "Xbox Nickname", "xbox");
        offer("pc-persona-id", "PC Display Name", "PC Name", "PC Nickname", "cem_kivo_id");
        offer("switch-persona-id", "Switch Display Persona", "Switch Name", "Switch Nickname", "nx");
    } else {
        engine::log::Info("[AuthenticationManager] Fetching persona list for user index 0");
        if (!IsIdentityReady()) {
            SetState(STATE::LOGIN_FAILED, "Identity status is not READY. Cannot fetch persona list.");
            return;
        }
        if (FromText(m_currentSessionData.playerTokenInfo.accessToken).isEmpty()) {
            SetState(STATE::LOGIN_FAILED, "There is no player access token, cannot fetch persona list");
            return;
        }
        if (m_validPersonaResponse && m_validPersonaResponse->personas) {
            // The name is passed twice, as name and as nickname, because PersonaInfo has no
            // nickname field.
            for (const auto& persona : m_validPersonaResponse->personas->persona.value_or(std::vector<PersonaInfo>{}))
                m_personaInfos.push_back({QString::number(persona.personaId).toStdString(),
                                          {},
                                          persona.displayName.toStdString(),
                                          persona.name.toStdString(),
                                          persona.name.toStdString(),
                                          persona.namespaceName.toStdString()});
        }
    }
    if (m_personaInfos.empty()) {
        SetState(STATE::LOGIN_FAILED, "No personas found for the user.", kNoPersonaTitle);
        return;
    }
    const auto userId = FromText(m_currentSessionData.playerTokenInfo.userId);
    engine::log::Info("[AuthenticationManager] Found {0} personas for user {1}", m_personaInfos.size(), userId);
    const auto stored = AuthenticationStorage::GetSelectedPersonaId(userId);
    // A remembered id counts only while it is still on offer. With 7 stored and 5 and 9 in the
    // list, ConfirmPersonaSelection would fail the whole sign-in, so the player is asked again
    // instead.
    const bool offered = std::ranges::any_of(
        m_personaInfos, [&](const BasePersonaInfo& persona) { return FromText(persona.personaId) == stored; });
    if (!stored.isEmpty() && offered) {
        ConfirmPersonaSelection(stored);
        return;
    }
    PersonaDataAvailable.Raise();
    // Update takes no step from this state: the sign-in rests until ConfirmPersonaSelection is
    // called with the player's choice.
    SetState(STATE::PERSONA_CONFIRMATION, "User has to select a persona to move forward");
}

// Trades the chosen persona and the player access token for an authorization code. The callback
// gets the code, or nullopt on failure. The early exits leave the state at GET_PERSONA_CODE, so
// the callback has to move it on, as OnPersonaCode does; otherwise the next Update would start
// this step again.
void AuthenticationManager::GetPersonaCode(ResultCallback result)
{
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    const auto& persona = m_currentSessionData.basePersonaInfo;
    if (!IsIdentityReady()) {
        engine::log::Error("[AuthenticationManager] Identity status is not READY. Cannot fetch persona list.");
        return result(std::nullopt);
    }
    if (!persona || FromText(persona->personaId).isEmpty()) {
        engine::log::Error("[AuthenticationManager] User is not logged in. Cannot fetch persona list.");
        return result(std::nullopt);
    }
    auto* client = Client();
    if (!client)
        return result(std::nullopt);
    const auto& settings = EnvSettings();
    // Values from the session pass through Peer, while the settings go in as they are and must
    // already be fit for a query.
    const QString url =
        settings.VelkConnect + "connect/auth?hide_create=true&release_type=" + settings.ServiceEnvironment +
        "&response_type=code&redirect_uri=" + settings.VelkRedirectUriBase + "&client_id=" + settings.VelkClientId +
        "&authentication_source=" + settings.AuthenticationSource +
        "&machineProfileKey=null&persona_id=" + Peer(persona->personaId) +
        "&persona_namespace=" + Peer(persona->namespaceName) +
        "&access_token=" + Peer(m_currentSessionData.playerTokenInfo.accessToken);
    engine::log::Info("[AuthenticationManager] GetPersonaCode request: {0}", WithoutQuery(url));
    SetState(STATE::WAIT_FOR_PERSONA_CODE, "client has to wait to get GetPersonaCode call");
    client->GetRequest(
        url,
        engine::Guarded(this,
                        [result](const QString& reply) {
                            // The reply holds the code, which can be exchanged for a token, so the
                            // log lines here leave both the reply and the code out.
                            engine::log::Info("[AuthenticationManager] GetPersonaCode request success: ");
                            const auto code = form::ReplyParameter(reply, "code");
                            if (!code || code->isEmpty()) {
                                engine::log::Error("[AuthenticationManager] Code parameter not found in the response.");
                                return result(std::nullopt);
                            }
                            engine::log::Info("[AuthenticationManager] Extracted code: ");
                            result(code);
                        }),
        engine::Guarded(this,
                        [result](const QString& error) {
                            engine::log::Error("[AuthenticationManager] GetPersonaCode request failed: " + error);
                            result(std::nullopt);
                        }),
        std::nullopt, settings.VelkRedirectUriBase);
}

// Exchanges the code kept by OnPersonaCode for the persona token. The callback receives the raw
// reply, not yet parsed: OnPersonaToken does that, and treats nullopt and an unreadable reply
// alike.
void AuthenticationManager::GetPersonaToken(ResultCallback result)
{
    engine::log::Info("[AuthenticationManager] GetPersonaToken using code");
    if (!IsIdentityReady()) {
        engine::log::Error("[AuthenticationManager] Identity status is not READY. Cannot fetch persona list.");
        return result(std::nullopt);
    }
    if (m_currentSessionData.PersonaCode.isEmpty()) {
        engine::log::Error("[AuthenticationManager] User is not logged in. Cannot fetch persona list.");
        return result(std::nullopt);
    }
    auto* client = Client();
    if (!client)
        return result(std::nullopt);
    const auto& settings = EnvSettings();
    // The values are matched to the fields by position, so they must follow the order in
    // PersonaTokenRequestPayload; nearly all are QString, and a swap would compile. The redirect
    // address has to equal the one that GetPersonaCode sent, as the authorization code grant
    // requires.
    const PersonaTokenRequestPayload payload{settings.VelkClientId,
                                             "authorization_code",
                                             settings.VelkClientSecret,
                                             settings.VelkRedirectUriBase,
                                             m_currentSessionData.PersonaCode,
                                             settings.ServiceEnvironment,
                                             kTokenAuthenticationSource,
                                             "JWS"};
    SetState(STATE::WAIT_FOR_PERSONA_TOKEN, "client has to wait to get persona token");
    client->PostRequest(settings.VelkConnect + "connect/token",
                        AuthNetworkManager::Headers{{"Content-Type", "application/x-www-form-urlencoded"}},
                        ConvertJsonToFormUrlEncoded(payload),
                        engine::Guarded(this,
                                        [result](const QString& reply) {
                                            engine::log::Info(
                                                "[AuthenticationManager] GetPersonaToken request success: ");
                                            result(reply);
                                        }),
                        engine::Guarded(this, [result](const QString& error) {
                            engine::log::Error("[AuthenticationManager] GetPersonaToken request failed: " + error);
                            result(std::nullopt);
                        }));
}

// Signs in to the gateway with the persona token. It also needs the persona's platform, which
// supplies the service id header and the product name, so a persona must have been confirmed
// before. The overload without a callback sends nothing: it reads the session id from the stored
// reply.
void AuthenticationManager::GetCorvaneSessionId(ResultCallback result)
{
    engine::log::Info("[AuthenticationManager] GetCorvaneSessionId using persona token");
    if (!IsIdentityReady()) {
        engine::log::Error("[AuthenticationManager] Identity status is not READY. Cannot fetch corvane session id.");
        return result(std::nullopt);
    }
    const auto& token = m_currentSessionData.PersonaToken;
    if (!token || token->access_token.isEmpty()) {
        engine::log::Error("[AuthenticationManager] User is not logged in. Cannot fetch corvane session id.");
        return result(std::nullopt);
    }
    const auto platform = GetCurrentUserPlatform();
    auto* client = Client();
    if (!platform || !client) {
        engine::log::Error(QString("[AuthenticationManager] Exception in GetCorvaneSessionId: ") +
                           (platform ? "no client" : "no user platform"));
        return result(std::nullopt);
    }
    const AuthNetworkManager::Headers headers{{"Content-Type", "application/json"},
                                              {"X-Application-Key", "BRENNIC-TRELM"},
                                              {"Accept", "application/json"},
                                              {"X-CORVANE-ID", platform->CorvaneServiceId.value_or("")}};
    const CorvaneSessionRequestPayload body{token->access_token, platform->CorvaneProductName};
    SetState(STATE::WAIT_FOR_CORVANE_SESSION_ID, "client has to wait to get corvane session id");
    client->PostRequest(
        EnvSettings().CorvaneWalUrl + "authentication/login", headers, QString::fromUtf8(engine::json::Write(body)),
        engine::Guarded(this,
                        [result](const QString& reply) {
                            engine::log::Info("[AuthenticationManager] GetCorvaneSessionId request success: ");
                            result(reply);
                        }),
        engine::Guarded(this, [result](const QString& error) {
            engine::log::Error("[AuthenticationManager] GetCorvaneSessionId request failed: " + error);
            result(std::nullopt);
        }));
}

void AuthenticationManager::OnPersonaCode(const std::optional<QString>& code)
{
    if (!code || code->isEmpty()) {
        SetState(STATE::LOGIN_FAILED, "Did not get persona code", kFetchPersonaTitle);
        return;
    }
    m_currentSessionData.PersonaCode = *code;
    SetState(STATE::GET_PERSONA_TOKEN, "Got Persona code");
    AuthNetworkManager::OnPersonaConfirm.Raise();
}

// A reply that parses with an empty access_token still passes here; GetCorvaneSessionId refuses it
// in the next step.
void AuthenticationManager::OnPersonaToken(const std::optional<QString>& reply)
{
    const auto token =
        reply && !reply->isEmpty() ? engine::json::Parse<AuthTokenResponse>(reply->toUtf8()) : std::nullopt;
    if (!token) {
        SetState(STATE::LOGIN_FAILED, "failed to get persona token", kFetchPersonaTitle);
        return;
    }
    m_currentSessionData.PersonaToken = token;
    SetState(STATE::GET_CORVANE_SESSION_ID, "got the persona token");
}

// Ends the sign-in, or starts the gateway login once more. A reply without an error still needs a
// session key to succeed; one with an error becomes a retry or a failure whose popup title depends
// on the code.
void AuthenticationManager::OnCorvaneSession(const std::optional<QString>& reply)
{
    const auto login = reply && !reply->isEmpty() ? engine::json::Parse<LoginResponse>(reply->toUtf8()) : std::nullopt;
    if (!login) {
        SetState(STATE::LOGIN_FAILED, "failed to get valid corvane session id");
        return;
    }
    // The reply is stored first because GetCorvaneSessionId below reads it from the session data.
    // login itself is a separate copy, so the error taken from it stays valid when a failure
    // empties the session.
    m_currentSessionData.CorvaneResponse = login;
    if (!login->error) {
        // A reply that names no session cannot carry any command: it is no sign-in.
        if (!GetCorvaneSessionId().value_or("").isEmpty())
            SetState(STATE::LOGIN_SUCCESS, "got a valid corvane session id");
        else
            SetState(STATE::LOGIN_FAILED, "failed to get valid corvane session id");
        return;
    }
    const auto& error = *login->error;
    // One retry per sign-in: the first such error raises the counter from 0 to 1, and
    // PerformLogin, with the identity ready and the persona token still held, goes straight back
    // to GET_CORVANE_SESSION_ID. A second one finds 1 and fails, and SetState then resets the
    // counter to 0.
    if (error.errorcode == kRetryLogin && m_loginRetries == 0) {
        ++m_loginRetries;
        PerformLogin();
        return;
    }
    // An empty title makes SetState fall back to the generic login error title.
    const QString title = error.errorcode == kDuplicateLogin        ? "L_Duplicate_Login_Error"
                          : error.errorcode == kAccountNotAvailable ? "L_ACCOUNT_NOT_AVAILABLE_TITLE"
                                                                    : "";
    SetState(STATE::LOGIN_FAILED,
             engine::Format("failed to get valid corvane session id code: {0} errorname: {1}", error.errorcode,
                            error.errorname),
             title);
}

} // namespace trelm

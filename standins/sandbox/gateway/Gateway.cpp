#include "sandbox/gateway/Gateway.h"

#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"
#include "sandbox/gateway/Envelope.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

constexpr std::string_view kCommandRoot = "/wal/trelm/";

std::int64_t Seconds(Time time)
{
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

void OpenEnvelope(const std::string& body, CommandRequest& command)
{
    const auto outer = Json::parse(body);
    const auto inner = Json::parse(outer.at("requestInfo").get<std::string>());
    command.name = inner.at("commandName");
    command.payload = inner.at("requestPayload");
    command.info = FindCommandInfo(command.name);
    if (outer.at("apiVersion") != 2 || !outer.at("clientDevice").is_number() || !inner.at("deviceId").is_string() ||
        !inner.at("messageExpirationTime").is_number() || !inner.at("messageAuthData").is_object())
        command.flaw = "The envelope is malformed.";
    else if (const auto* info = command.info;
             info && (inner.at("componentId") != info->componentId || inner.at("commandId") != info->commandId ||
                      inner.at("componentName").get<std::string>() != info->componentName))
        command.flaw = "The component or the id is not that of the command.";
}

/// The refusal of a request that lacks one of the headers which the gateway insists on.
std::optional<Reply> CheckHeaders(const Request& request, std::string_view serviceId, bool isCommand)
{
    const std::pair<std::string_view, std::string_view> expected[] = {
        {"X-Application-Key", client::kApplicationKey},
        {"X-CORVANE-ID", serviceId},
        {"Accept", "application/json"},
        {"Content-Type", "application/json"},
        {"X-CORVANE-VOID-RESP", isCommand ? "XML" : ""},
    };
    for (const auto& [name, value] : expected) {
        if (!value.empty() && request.Header(name) != value)
            return Reply::Text(fmt::format("The header {} is missing or wrong.", name), 403);
    }
    return std::nullopt;
}

Json LoginRecord(const Persona& persona, const std::string& sessionKey, Time now)
{
    const Json ids = {
        {"tesselPersonaName", persona.name}, {"ostrumAccountId", persona.account.id}, {"tesselPersonaId", persona.id}};
    const Json details = {{"displayName", persona.name}, {"personaId", persona.id}, {"status", "ACTIVE"}};
    return {{"isAnonymous", false},
            {"userLoginInfo",
             {{"platformInfo", {{"kivoIds", ids}, {"clientPlatform", persona.platform.name}}},
              {"corvaneId", persona.id},
              {"sessionKey", sessionKey},
              {"lastLoginDateTime", Seconds(now)},
              {"personaDetails", details},
              {"accountId", persona.account.id}}},
            {"isOfLegalContactAge", true},
            {"isUnderage", false}};
}

} // namespace

std::optional<CommandRequest> CommandRequest::Parse(const Request& request)
{
    if (request.method != "POST" || !request.path.starts_with(kCommandRoot))
        return std::nullopt;
    const auto rest = request.path.substr(kCommandRoot.size());
    const auto slash = rest.find('/');
    CommandRequest command{rest.substr(0, slash), slash == std::string::npos ? "" : rest.substr(slash + 1)};
    const bool bare = command.name != "Process";
    if (bare) {
        command.payload = request.body;
        command.info = FindCommandInfo(command.name);
    } else {
        try {
            OpenEnvelope(request.body, command);
        } catch (const Json::exception& error) {
            command.flaw = error.what();
        }
    }
    if (command.info && bare != (command.info->family == Family::Export))
        command.flaw = "The command is not served at this address.";
    return command;
}

Gateway::Gateway(Router& router) : m_router(router)
{
    router.Post("login", "/wal/authentication/login", [this](const Request& request) { return Login(request); });
    router.Command("ping", [](const Call& call) { return Json{{"serverTime", Seconds(call.now)}}; });
}

Reply Gateway::Dispatch(const CommandRequest& command, const Request& request, const std::optional<Refusal>& refusal)
{
    if (!command.flaw.empty())
        return Reply::Text(command.flaw, 400);
    const auto session = m_sessions.find(command.session);
    if (session == m_sessions.end())
        return envelope::SessionExpired();
    const auto& persona = *session->second;
    if (const auto objection = CheckHeaders(request, persona.platform.serviceId, true))
        return *objection;
    if (!command.info)
        return envelope::Failure({envelope::kCommandNotFound, "ERR_COMMAND_NOT_FOUND", "Unknown command."});
    const auto payload = Json::parse(command.payload, nullptr, false);
    if (!payload.is_object())
        return Reply::Text("The payload is not a JSON object.", 400);
    return Run(*command.info, {persona, payload, request, m_router.Now()}, refusal);
}

Reply Gateway::Run(const CommandInfo& command, const Call& call, std::optional<Refusal> refusal) const
{
    const auto* handler = m_router.FindCommand(std::string(command.name));
    if (!handler)
        return envelope::Failure({envelope::kCommandNotFound, "ERR_COMMAND_NOT_FOUND", "The command is not served."});
    try {
        if (refusal)
            return envelope::Refused(command, refusal->message, call.now,
                                     m_router.RefusedRecord(std::string(command.name), call));
        return envelope::Success(command, (*handler)(call));
    } catch (const Refusal& thrown) {
        return Run(command, call, thrown);
    } catch (const GatewayError& error) {
        return envelope::Failure(error);
    } catch (const Json::exception& error) {
        return envelope::Failure({envelope::kSystemError, "ERR_INVALID_PAYLOAD", error.what()});
    }
}

Reply Gateway::Login(const Request& request)
{
    const auto body = Json::parse(request.body, nullptr, false);
    const auto text = [&](const char* key) {
        return body.contains(key) && body[key].is_string() ? body.value(key, "") : "";
    };
    const auto* persona = FindPersona(tokens::Subject(tokens::kPersona, text("accessToken")).value_or(""));
    if (!persona)
        return envelope::Failure({envelope::kInvalidToken, "AUTH_ERR_INVALID_TOKEN", "The token is not valid."});
    const bool isTest = text("productName") == client::kTestProductName;
    if (const auto refusal =
            CheckHeaders(request, isTest ? client::kTestServiceId : persona->platform.serviceId, false))
        return *refusal;
    if (!isTest && text("productName") != persona->platform.productName)
        return envelope::Failure({envelope::kSystemError, "AUTH_ERR_INVALID_PRODUCT", "Unknown product."});
    const auto key = tokens::Random();
    m_sessions[key] = persona;
    return Reply::Of(LoginRecord(*persona, key, m_router.Now()));
}

} // namespace sandbox

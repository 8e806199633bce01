/*
 * Keeps the tables in which requests are looked up: commands and refusal records by name, routes
 * in the order they were added. A route's pattern is turned into a predicate when it is
 * registered, and FindRoute later runs these predicates against a request. A lookup that finds
 * nothing gives null or an empty object and does not throw.
 */
#include "sandbox/core/Service.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace sandbox {
namespace {

// The pattern is compiled here, so a malformed one throws at registration and not at the first
// request.
std::function<bool(Request&)> Matcher(const std::string& pattern)
{
    return [expression = std::regex(pattern)](Request& request) {
        std::smatch match;
        if (!std::regex_match(request.path, match, expression))
            return false;
        // Element 0 is the whole match and is skipped: "/export(/.+)" on "/export/a/b" leaves just
        // "/a/b". A path that does not match leaves the captures as they were.
        request.captures.assign(match.begin() + 1, match.end());
        return true;
    };
}

} // namespace

Json ResponseDataAt(Time now)
{
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
    return {{"cacheTime", 0},
            {"captchaGuid", ""},
            {"captchaPrivacyMsg", ""},
            {"captchaPublicKey", ""},
            {"uiErrorCode", 0},
            {"message", ""},
            {"responseTime", microseconds.count()},
            {"captchaTimeout", ""},
            {"captchaUrl", ""}};
}

Json Call::ResponseData() const
{
    return ResponseDataAt(now);
}

void Router::Command(std::string name, CommandHandler handler)
{
    // A second handler for the same name replaces the first.
    m_commands[std::move(name)] = std::move(handler);
}

void Router::Refused(std::string name, CommandHandler handler)
{
    m_refused[std::move(name)] = std::move(handler);
}

Json Router::RefusedRecord(const std::string& name, const Call& call) const
{
    const auto handler = m_refused.find(name);
    return handler == m_refused.end() ? Json::object() : handler->second(call);
}

void Router::Get(std::string name, const std::string& pattern, Handler handler, Locking locking)
{
    m_routes.push_back({std::move(name), "GET", Matcher(pattern), std::move(handler), locking});
}

void Router::Post(std::string name, const std::string& pattern, Handler handler, Locking locking)
{
    m_routes.push_back({std::move(name), "POST", Matcher(pattern), std::move(handler), locking});
}

const Router::CommandHandler* Router::FindCommand(const std::string& name) const
{
    const auto command = m_commands.find(name);
    return command == m_commands.end() ? nullptr : &command->second;
}

// The route added first wins when several fit. The pointer goes into the vector, so a later Get or
// Post can invalidate it.
const Router::Route* Router::FindRoute(Request& request) const
{
    for (const auto& route : m_routes) {
        if (route.method == request.method && route.matches(request))
            return &route;
    }
    return nullptr;
}

bool Router::HasRoute(std::string_view name) const
{
    return std::ranges::any_of(m_routes, [name](const Route& route) { return route.name == name; });
}

} // namespace sandbox

#include "sandbox/remote/RemoteServices.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

/// The app's built-in value switches the leagues off, so one that switches nothing off has to be served.
std::string NothingDisabled()
{
    const Json entry = {{"disabledFeatures", Json::array()}};
    const Json platforms = {{"android", entry}, {"ios", entry}, {"editor", entry}};
    return Json{{"remoteInt", platforms}, {"remoteProd", platforms}}.dump();
}

/// What a sink receives is kept by the server's record of requests.
Reply Sink(const Request& request)
{
    return Json::accept(request.body) ? Reply::Of(Json::object()) : Reply::Text("Not JSON.", 400);
}

Reply WebPage(const Request& request)
{
    if (request.path.ends_with("/news"))
        return Reply::Page("Brennic Tovar news", "<h2>The new season is under way</h2><p>Fresh programmes are in "
                                                 "packs, and commissioners can run their leagues from the phone.</p>");
    if (request.path.find("help") != std::string::npos)
        return Reply::Page("Help", "<h2>My league or card team is missing</h2><p>Each persona has its own. Choose "
                                   "another one on the profile screen.</p>");
    return Reply::Page("Trelm sandbox", "<p>This page stands in for <code>" + EscapeHtml(request.captures[0]) +
                                            "</code> on the publisher's web site.</p>");
}

} // namespace

RemoteServices::RemoteServices(Router& router) : m_values{{"KillSwitchData", NothingDisabled()}}
{
    router.Get("remote-config", "/remote/config", [this](const Request&) { return Reply::Of(m_values); });
    router.Post("analytics", "/remote/analytics", Sink);
    router.Post("crash-report", "/remote/crashes", Sink);
    router.Get("web-page", "/www(/.*)", WebPage);
}

void RemoteServices::SetValue(const std::string& key, const std::string& text)
{
    if (text.empty())
        m_values.erase(key);
    else
        m_values[key] = text;
}

} // namespace sandbox

/*
 * Takes JSON uploads below /export, keeps the latest body for each path in memory, and serves it
 * back unchanged or as a list of links. The constructor registers routes whose handlers capture
 * this object, so it must stay at its address for as long as the router can call them. The path
 * that the route captures, leading slash included, is the key for storing and showing.
 */
#include "sandbox/franchise/ExportReceiver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sandbox {

ExportReceiver::ExportReceiver(Router& router) : m_router(router)
{
    router.Post("export", "/export(/.+)", [this](const Request& request) { return Store(request); });
    router.Get("exported", "/export(/.+)", [this](const Request& request) { return Show(request.captures.back()); });
    // The pattern above needs something after the slash, so "/export" and "/export/" come here.
    router.Get("exported", "/export/?", [this](const Request&) { return Index(); });
}

Reply ExportReceiver::Store(const Request& request)
{
    if (request.Header("Content-Type") != "application/json")
        return Reply::Text("Only JSON is taken here.", 415);
    if (request.body.empty())
        return Reply::Text("The upload is empty.", 400);
    const auto& path = request.captures.back();
    // A second upload to the same path replaces the first. The body is not parsed.
    m_uploads[path] = request.body;
    m_router.Tell(
        fmt::format("An export arrived: {}/export{} ({} bytes)", m_router.Origin(), path, request.body.size()));
    return Reply::Of({{"stored", request.body.size()}});
}

Reply ExportReceiver::Show(const std::string& path) const
{
    const auto upload = m_uploads.find(path);
    if (upload == m_uploads.end())
        return Reply::Page("League exports", "<p>Nothing was posted to this address.</p>", 404);
    return {200, "application/json", upload->second};
}

Reply ExportReceiver::Index() const
{
    std::string html = m_uploads.empty() ? "<p>Nothing yet. Enter this address on a league's Export tab.</p>" : "";
    for (const auto& [path, body] : m_uploads)
        // The size is a line of the link's own box, under its path.
        html += fmt::format("<a href=\"/export{0}\">{0}<small>{1} bytes</small></a>", EscapeHtml(path), body.size());
    return Reply::Page("League exports", html);
}

} // namespace sandbox

#include "sandbox/control/ControlPath.h"

#include "sandbox/Server.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

Reply Requests(const Server& server, const std::string& name)
{
    auto list = Json::array();
    for (const auto& exchange : server.Requests(name.empty() ? "*" : name)) {
        list.push_back({{"name", exchange.name},
                        {"method", exchange.method},
                        {"path", exchange.target},
                        {"headers", exchange.headers},
                        {"body", exchange.body},
                        {"payload", exchange.payload},
                        {"status", exchange.reply.status},
                        {"reply", exchange.reply.contentType.starts_with("image/") ? "" : exchange.reply.body}});
    }
    return Reply::Of(list);
}

} // namespace

Reply Control(Server& server, const Request& request)
try {
    // A web page open in the developer's browser can reach loopback too; only browsers send this header.
    if (!request.Header("Origin").empty())
        return Reply::Text("The control path is not for web pages.", 403);
    const auto operation = request.method + " " + request.path.substr(kControlRoot.size());
    if (operation == "GET requests")
        return Requests(server, request.Query("name"));
    if (operation == "POST reset")
        server.Reset();
    else if (operation == "POST fault")
        server.Fault(request.Query("name"), request.Query("kind"), request.body);
    else if (operation == "POST remote-config")
        server.SetRemoteConfig(request.Query("key"), request.body);
    else
        return Reply::Text("No such operation.", 404);
    return Reply::Of(Json::object());
} catch (const std::invalid_argument& error) {
    return Reply::Text(error.what(), 400);
}

} // namespace sandbox

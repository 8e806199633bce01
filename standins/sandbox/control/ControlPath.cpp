/*
 * Answers the sandbox's test operations over HTTP by turning each request into a call on the
 * server. Control first turns away, with 403, requests that come from a web page, name another
 * host or lack the token, and only then looks at the operation. Method and remaining path are
 * matched as one string, so a right path with a wrong method gets 404. Listing the requests
 * returns data, while the operations that change the server answer with an empty JSON object.
 */
#include "sandbox/control/ControlPath.h"

#include "sandbox/Server.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

namespace sandbox {
namespace {

// An empty name widens to "*". Image replies are listed with an empty body, which keeps binary
// data out of the JSON.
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

// The port is part of the comparison, so a Host without one is refused.
bool IsOwnHost(const Server& server, std::string_view host)
{
    const auto port = ":" + std::to_string(server.Port());
    return host == "127.0.0.1" + port || host == "localhost" + port;
}

bool HoldsToken(const Server& server, const Request& request)
{
    const std::string given = request.Header(kControlTokenHeader);
    const std::string token = server.ControlToken();
    // The sizes must agree first, because CRYPTO_memcmp reads token.size() bytes from both texts.
    return given.size() == token.size() && CRYPTO_memcmp(given.data(), token.data(), token.size()) == 0;
}

} // namespace

Reply Control(Server& server, const Request& request)
try {
    // A web page open in the developer's browser can reach loopback too: it sends an Origin, and under a rebound
    // name another Host. Neither knows the token.
    if (!request.Header("Origin").empty() || !IsOwnHost(server, request.Header("Host")))
        return Reply::Text("The control path is not for web pages.", 403);
    if (!HoldsToken(server, request))
        return Reply::Text("The control path needs the sandbox's control token.", 403);
    // The path has to begin with kControlRoot, whose length is cut off unchecked: "/control/reset"
    // sent by POST becomes "POST reset".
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

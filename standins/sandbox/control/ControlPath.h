#pragma once

#include "sandbox/core/Http.h"

namespace sandbox {

class Server;

inline constexpr std::string_view kControlRoot = "/control/";
/// The header that carries the server's control token (`Server::ControlToken`).
inline constexpr std::string_view kControlTokenHeader = "X-Sandbox-Control";

/// The server's test operations over HTTP, for a caller that names the server by its loopback address in `Host` and
/// holds its control token; anything else, a web page in the developer's browser included, is refused:
///
///     POST /control/reset
///     GET  /control/requests[?name=NAME]
///     POST /control/fault?name=NAME&kind=KIND      the body is the value
///     POST /control/remote-config?key=KEY          the body is the text
Reply Control(Server& server, const Request& request);

} // namespace sandbox

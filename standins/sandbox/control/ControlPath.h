#pragma once

#include "sandbox/core/Http.h"

namespace sandbox {

class Server;

inline constexpr std::string_view kControlRoot = "/control/";

/// The server's test operations over HTTP:
///
///     POST /control/reset
///     GET  /control/requests[?name=NAME]
///     POST /control/fault?name=NAME&kind=KIND      the body is the value
///     POST /control/remote-config?key=KEY          the body is the text
Reply Control(Server& server, const Request& request);

} // namespace sandbox

#pragma once

#include "sandbox/core/Service.h"
#include "sandbox/gateway/Commands.h"

#include <optional>

namespace sandbox {

/// A request to one of the gateway's command addresses, taken apart but not yet judged.
struct CommandRequest {
    std::string name;
    std::string session;
    std::string payload;
    const CommandInfo* info = nullptr;
    std::string flaw; ///< What is wrong with its address or envelope; empty when nothing is.

    /// Nothing for any other address.
    static std::optional<CommandRequest> Parse(const Request& request);
};

/// The game's gateway: its login, its sessions, and the road from a request to the service that answers the command.
class Gateway : public Service {
public:
    explicit Gateway(Router& router);

    /// With a `refusal`, the command is turned down and not run.
    Reply Dispatch(const CommandRequest& command, const Request& request, const std::optional<Refusal>& refusal = {});
    /// Runs a command that needs no checking any more.
    Reply Run(const CommandInfo& command, const Call& call, std::optional<Refusal> refusal = {}) const;

    void EndSession(const std::string& key) { m_sessions.erase(key); }
    void EndSessions() { m_sessions.clear(); }

private:
    Reply Login(const Request& request);

    Router& m_router;
    std::map<std::string, const Persona*> m_sessions;
};

} // namespace sandbox

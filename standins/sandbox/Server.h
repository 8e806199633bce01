#pragma once

#include "sandbox/core/Service.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace sandbox {

/// A request that the sandbox received, and what became of it.
struct Exchange : Request {
    std::string name;    ///< The `commandName`, the route's name, or "unknown".
    std::string payload; ///< A command's own JSON text, out of its envelopes; for a route, the body.
    Reply reply;         ///< Known as soon as the handler has run, even while a fault keeps it waiting.

    Json Payload() const;
};

/// All of the app's remote peers on one loopback port. Every operation is safe from any thread.
///
/// A name is a gateway `commandName`, "*" for everything, or a route: signin-page, signin-choice, account-token,
/// account-register, account-resend, account-unlink, account-code, account-age-limits,
/// persona-list, persona-code, persona-token, login, remote-config, analytics, crash-report, web-page, image, export.
class Server {
public:
    /// Listens at once; port 0 takes a free one. The notice hears of each league export that arrives.
    explicit Server(int port = 0, Router::Notice notice = {});
    ~Server();

    int Port() const;
    std::string Origin() const;
    std::string ExportAddress() const { return Origin() + "/export"; }
    /// Drawn when the server starts: the control path answers only a caller that sends it.
    std::string ControlToken() const;
    /// Replaces the file in one step, readable by its owner alone, with the control token.
    void WriteControlToken(const std::string& path) const;
    /// The JSON text that the app takes as its configuration.
    std::string Config() const;
    /// Replaces the file in one step, readable by its owner alone.
    void WriteConfig(const std::string& path) const;

    /// Back to the first state: no sessions, faults or recorded requests. Tokens stay valid and the clock stays.
    void Reset();
    /// Stops the sandbox's clock at that time; until then it is the system's.
    void SetTime(Time now);
    void SetRemoteConfig(const std::string& key, const std::string& text);
    void ExpireSessions();

    /// In order of arrival.
    std::vector<Exchange> Requests(std::string_view name = "*") const;
    void ClearRequests();
    /// How many replies a hold or a delay keeps waiting now.
    std::size_t Held(std::string_view name = "*") const;

    /// Makes the next request of that name go wrong; "KIND*3" the next three, "KIND*" all until cleared. Faults on
    /// one name take turns. Throws `std::invalid_argument` for an unknown name or kind.
    ///
    /// In place of the handler:                   After the handler has run:
    ///     status N [BODY]                            delay MILLISECONDS
    ///     drop, junk, empty, norecord                hold
    ///     refuse MESSAGE                             mutate SEED
    ///     error CODE [MESSAGE]                   Taking effect at once:
    ///     expire      (also ends the session)        release [COUNT], clear
    ///     reply BODY                                 offline on|off   (for every name)
    void Fault(const std::string& name, std::string_view kind, std::string_view value = {});
    void Refuse(const std::string& name, std::string_view message) { Fault(name, "refuse", message); }
    void Hold(const std::string& name) { Fault(name, "hold*"); }
    void Release(const std::string& name) { Fault(name, "release"); }
    void SetOffline(bool offline) { Fault("*", "offline", offline ? "on" : "off"); }

    /// Runs a command as that persona, unrecorded and past every fault. Gives its record, or the whole reply when
    /// that has none (an export, an error).
    Json Command(const Persona& persona, const std::string& name, const Json& payload);
    Json Command(const Persona& persona, const std::string& name);

    /// Calls `use` with the service of that type while no handler runs, and returns its result.
    template <class S, class Use>
    auto With(Use use)
    {
        const auto services = LockServices();
        for (const auto& service : *services) {
            if (auto* wanted = dynamic_cast<S*>(service.get()))
                return use(*wanted);
        }
        throw std::logic_error("the sandbox has no such service");
    }

private:
    /// The services stay locked for as long as the result lives.
    std::shared_ptr<const std::vector<std::unique_ptr<Service>>> LockServices();

    class Core;
    std::unique_ptr<Core> m_core;
};

} // namespace sandbox

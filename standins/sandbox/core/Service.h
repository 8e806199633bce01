#pragma once

#include "sandbox/core/Accounts.h"
#include "sandbox/core/Http.h"

#include <chrono>
#include <functional>
#include <map>

namespace sandbox {

using Time = std::chrono::system_clock::time_point;

/// The status block of a card-team command that succeeded at that time.
Json ResponseDataAt(Time now);

/// A gateway command whose headers, envelope and session have been checked.
struct Call {
    const Persona& persona;
    const Json& payload;
    const Request& request;
    Time now;

    /// The status block that card-team replies carry under "responseData".
    Json ResponseData() const;
};

/// Thrown by a command to turn the player down; the gateway words it in the form of the command's family.
struct Refusal {
    std::string message;
};

/// Thrown by a command to answer with the envelope's error part.
struct GatewayError {
    std::int64_t code;
    std::string name;
    std::string message;
};

/// Where services say what they answer. Handlers run one at a time, so their state needs no lock.
class Router {
public:
    using CommandHandler = std::function<Json(const Call&)>;
    using Handler = std::function<Reply(const Request&)>;

    enum class Locking { Exclusive, None };

    struct Route {
        std::string name;
        std::string method;
        std::function<bool(Request&)> matches;
        Handler handler;
        Locking locking;
    };

    /// What the sandbox tells whoever runs it, a line at a time.
    using Notice = std::function<void(const std::string& line)>;

    Router(std::string origin, std::function<Time()> clock, Notice notice = {})
        : m_origin(std::move(origin)), m_clock(std::move(clock)), m_notice(std::move(notice))
    {
    }

    /// Answers the command of that `commandName` with the record alone; the gateway adds the envelope, except for an
    /// export. A payload that the handler cannot read (`at`, `get`) is answered with a gateway error.
    void Command(std::string name, CommandHandler handler);
    /// Gives the rest of the record that goes with a refusal of that command, whether the handler's or a fault's.
    void Refused(std::string name, CommandHandler handler);

    /// Answers the paths that match `pattern` whole. Faults and the request record know the route by `name`.
    /// `Locking::None` is for slow handlers that touch no changing state.
    void Get(std::string name, const std::string& pattern, Handler handler, Locking locking = Locking::Exclusive);
    void Post(std::string name, const std::string& pattern, Handler handler, Locking locking = Locking::Exclusive);

    /// "http://127.0.0.1:PORT".
    const std::string& Origin() const { return m_origin; }
    Time Now() const { return m_clock(); }
    void Tell(const std::string& line) const
    {
        if (m_notice)
            m_notice(line);
    }

    const CommandHandler* FindCommand(const std::string& name) const;
    Json RefusedRecord(const std::string& name, const Call& call) const;
    /// Also fills the request's captures.
    const Route* FindRoute(Request& request) const;
    bool HasRoute(std::string_view name) const;

private:
    std::string m_origin;
    std::function<Time()> m_clock;
    Notice m_notice;
    std::map<std::string, CommandHandler> m_commands;
    std::map<std::string, CommandHandler> m_refused;
    std::vector<Route> m_routes;
};

/// A feature of the sandbox with its state. It is built from a `Router&`, and built anew at every reset.
class Service {
public:
    virtual ~Service() = default;
};

/// State that each persona has for itself, built as `State(persona, extra...)` at first use.
template <class State>
class PerPersona {
public:
    template <class... Extra>
    State& Of(const Persona& persona, Extra&&... extra)
    {
        return m_states.try_emplace(persona.id, persona, std::forward<Extra>(extra)...).first->second;
    }

private:
    std::map<std::int64_t, State> m_states;
};

} // namespace sandbox

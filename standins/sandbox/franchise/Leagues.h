#pragma once

#include "sandbox/franchise/League.h"

namespace sandbox {

/// The gateway's franchise commands, over each persona's own leagues.
class Leagues : public Service {
public:
    explicit Leagues(Router& router);

    std::vector<franchise::League>& Of(const Persona& persona);
    /// Throws when the persona has no league of that name.
    franchise::League& Named(const Persona& persona, std::string_view name);

private:
    using League = franchise::League;
    using Member = franchise::Member;

    struct State {
        State(const Persona& persona, Time now) : leagues(franchise::StartingLeagues(persona, now)) {}
        std::vector<League> leagues;
    };

    /// Answers a command about the league that its payload names, for a member of that league.
    void LeagueCommand(std::string name, std::function<Json(League&, Member& caller, const Call&)> handler);
    void AddActions();
    void AddExports();

    Router& m_router;
    PerPersona<State> m_states;
};

} // namespace sandbox

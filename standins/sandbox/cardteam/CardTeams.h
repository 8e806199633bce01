#pragma once

#include "sandbox/Server.h"
#include "sandbox/cardteam/world/Market.h"
#include "sandbox/cardteam/world/Sets.h"

namespace sandbox::cardteam {

/// One persona's side of the card-team mode.
struct CardTeam {
    CardTeam(const Persona& persona, Time now) : club(persona, now) {}
    CardTeam(const CardTeam&) = delete;

    Club club;
    Market market{club};
    Packs packs{club};
    Sets sets{club};
};

/// Answers the card-team commands.
class CardTeams : public Service {
public:
    explicit CardTeams(Router& router);

    /// Brought up to the sandbox's present time.
    CardTeam& Of(const Persona& persona);

private:
    Router& m_router;
    PerPersona<CardTeam> m_teams;
};

/// Lets a test look at or arrange a persona's card team, and returns what `use` returns.
template <class Use>
auto WithCardTeam(Server& server, Use use, const Persona& persona = MainPersona())
{
    return server.With<CardTeams>([&](CardTeams& teams) { return use(teams.Of(persona)); });
}

} // namespace sandbox::cardteam

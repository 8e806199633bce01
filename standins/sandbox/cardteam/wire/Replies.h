/*
 * Declares one handler per card-team request, all with the same signature, so that they can be
 * called alike. The team is passed by mutable reference because some handlers change it, while the
 * payload is only read.
 */
#pragma once

#include "sandbox/cardteam/CardTeams.h"

/// The card-team commands: each reads a request's payload, acts on the team and gives the reply's record.
namespace sandbox::cardteam::replies {

// These two describe fixed tables and use neither the team nor the payload.
Json StaticInfo(CardTeam& team, const Json& payload);
Json ChemistryInfo(CardTeam& team, const Json& payload);

Json Wallet(CardTeam& team, const Json& payload);
Json DepthChart(CardTeam& team, const Json& payload);
// Changes the line-up unless the request is a preview.
Json SetPlayerDepth(CardTeam& team, const Json& payload);
Json EligiblePlayers(CardTeam& team, const Json& payload);
Json BinderPage(CardTeam& team, const Json& payload);
Json BinderFilters(CardTeam& team, const Json& payload);
Json Statistics(CardTeam& team, const Json& payload);

Json SearchAuctions(CardTeam& team, const Json& payload);
Json PostedAuctions(CardTeam& team, const Json& payload);
Json FollowedAuctions(CardTeam& team, const Json& payload);
Json RefreshAuctions(CardTeam& team, const Json& payload);
Json ItemSales(CardTeam& team, const Json& payload);
Json Bid(CardTeam& team, const Json& payload);
Json PostAuction(CardTeam& team, const Json& payload);
Json CancelAuction(CardTeam& team, const Json& payload);

Json MyPacks(CardTeam& team, const Json& payload);
// Opening a pack and picking cards act on the team's packs; `UnchangedDraft` only reads the draft.
Json OpenPack(CardTeam& team, const Json& payload);
Json PickCards(CardTeam& team, const Json& payload);
Json UnchangedDraft(CardTeam& team, const Json& payload);

Json SetsPage(CardTeam& team, const Json& payload);
Json NoSets(CardTeam& team, const Json& payload);
Json EligibleSets(CardTeam& team, const Json& payload);
Json SetDetail(CardTeam& team, const Json& payload);
// Adding and removing both answer with the set as it stands after the change, written by
// `SetDetail`.
Json AddToSet(CardTeam& team, const Json& payload);
Json RemoveFromSet(CardTeam& team, const Json& payload);
Json UnchangedSet(CardTeam& team, const Json& payload);

} // namespace sandbox::cardteam::replies

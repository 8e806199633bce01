/*
 * Registers the franchise and export commands with the router and carries them out on the caller's
 * own leagues. Apart from the league list, they all go through LeagueCommand, which finds the
 * league and the caller's member entry before the handler runs. The handlers read the payload and
 * leave the work to a League method or a reply builder; a Refusal thrown there skips the success
 * reply. The registered functions keep a pointer to this object, which therefore has to outlive
 * their use by the router.
 */
#include "sandbox/franchise/Leagues.h"

#include "sandbox/franchise/ExportReplies.h"
#include "sandbox/franchise/LeagueReplies.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

using namespace franchise;

Json Done(std::string_view message = "")
{
    return {{"success", true}, {"message", message}};
}

Week WeekOf(const Call& call)
{
    return {call.payload.at("StageIndex"), call.payload.at("WeekIndex")};
}

} // namespace

Leagues::Leagues(Router& router) : m_router(router)
{
    router.Command("Mobile_GetMyLeagues", [this](const Call& call) {
        Json reply = Done();
        // Set before the loop, so that a persona without leagues gets an empty list rather than no
        // key at all.
        reply["leagues"] = Json::array();
        for (League& league : Of(call.persona))
            reply["leagues"].push_back(ListEntry(league, league.MemberOf(call.persona.id), call.now));
        return reply;
    });
    LeagueCommand("Mobile_Career_GetLeagueHub",
                  [](League& league, Member& caller, const Call&) { return Hub(league, caller); });
    AddActions();
    AddExports();
}

// Gives out the stored list by reference, so that commands change the league itself and not a
// copy.
std::vector<League>& Leagues::Of(const Persona& persona)
{
    return m_states.Of(persona, m_router.Now()).leagues;
}

League& Leagues::Named(const Persona& persona, std::string_view name)
{
    for (League& league : Of(persona))
        if (league.name == name)
            return league;
    throw std::out_of_range("No league is named " + std::string(name));
}

void Leagues::LeagueCommand(std::string name, std::function<Json(League&, Member&, const Call&)> handler)
{
    m_router.Command(std::move(name), [this, handler = std::move(handler)](const Call& call) {
        // Read as a 64-bit integer, because an id such as 9007199254740993 is beyond what a double
        // holds exactly.
        const auto id = call.payload.at("leagueId").get<std::uint64_t>();
        for (League& league : Of(call.persona))
            if (league.id == id)
                return handler(league, league.MemberOf(call.persona.id), call);
        // An unknown id ends here too, as the search covers just the caller's own leagues.
        throw Refusal{"You are not a member of that league."};
    });
}

void Leagues::AddActions()
{
    LeagueCommand("Mobile_Career_SubmitResponse", [](League& league, Member& caller, const Call& call) {
        league.Submit(caller, call.payload.at("requestId"), call.payload.at("responseKey"), call.now);
        return Done();
    });
    LeagueCommand("Mobile_UserAdmin_ToggleAutoPilot", [](League& league, Member& caller, const Call& call) {
        const int weeks = call.payload.at("actionTimeout");
        league.SetAutoPilot(caller, call.payload.at("ToggleAutoPilotUserId"), weeks);
        return Done(weeks == 0 ? "Auto-pilot is off." : "Auto-pilot is on.");
    });

    // `action` is `auto` because the methods differ in type: Transfer takes the caller as a
    // changeable Member, the others as a const one. The handler captures by copy, since it runs
    // after the parameters of this lambda are gone.
    const auto memberAction = [this](const char* command, const char* targetKey, auto action) {
        LeagueCommand(command, [=](League& league, Member& caller, const Call& call) {
            (league.*action)(caller, call.payload.at(targetKey).template get<std::int64_t>());
            return Done();
        });
    };
    memberAction("Mobile_UserAdmin_ClearCapPenalties", "clearedUserId", &League::ClearCapPenalties);
    memberAction("Mobile_UserAdmin_BootUser", "bootedUserId", &League::Boot);
    memberAction("Mobile_UserAdmin_AddAdmin", "newAdminUserId", &League::AddAdmin);
    // The payload key is the same as for adding, though here it names the member to remove.
    memberAction("Mobile_UserAdmin_RemoveAdmin", "newAdminUserId", &League::RemoveAdmin);
    memberAction("Mobile_UserAdmin_TransferAdmin", "newAdminUserId", &League::Transfer);

    const auto forcedResult = [this](const char* command, Forced winner) {
        LeagueCommand(command, [winner](League& league, Member& caller, const Call& call) {
            league.Force(caller, call.payload.at("seasonGameKey"), winner);
            return Done();
        });
    };
    forcedResult("Mobile_GameSchedule_ForceHomeWin", Forced::Home);
    forcedResult("Mobile_GameSchedule_ForceAwayWin", Forced::Away);
    forcedResult("Mobile_GameSchedule_ForceNoWin", Forced::Nobody);
}

void Leagues::AddExports()
{
    LeagueCommand("CareerMode_GetLeagueTeamsExport",
                  [](League& league, Member&, const Call&) { return TeamsExport(league); });
    LeagueCommand("CareerMode_GetStandingsExport",
                  [](League& league, Member&, const Call&) { return StandingsExport(league); });
    LeagueCommand("CareerMode_GetTeamRostersExport", [](League& league, Member&, const Call& call) {
        // Tested first, so a request for free agents needs no `teamId`; a null club is what stands
        // for them in RosterExport.
        if (call.payload.at("returnFreeAgent"))
            return RosterExport(league, nullptr);
        const Club* club = league.FindClub(call.payload.at("teamId"));
        if (!club)
            throw Refusal{"That team does not play in this league."};
        return RosterExport(league, club);
    });
    LeagueCommand("CareerMode_GetWeeklySchedulesExport",
                  [](League& league, Member&, const Call& call) { return ScheduleExport(league, WeekOf(call)); });
    // Each handler keeps a reference to its sheet, so the list behind StatSheets() has to live as
    // long as the handlers do.
    for (const StatSheet& sheet : StatSheets())
        LeagueCommand(sheet.command, [&sheet](League& league, Member&, const Call& call) {
            return StatsExport(league, WeekOf(call), sheet);
        });
}

} // namespace sandbox

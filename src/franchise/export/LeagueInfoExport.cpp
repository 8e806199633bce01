/*
 * Fetches a league's teams and standings as two pieces and posts each to its own path below the
 * league's base address. DoServerCall has to succeed before Export has anything to send: it stores
 * both texts in the object, and Export reads them from there. Both paths come from
 * GenerateLeagueUrl.
 */
#include "LeagueInfoExport.h"

#include "ExportAddress.h"

#include "records/franchise/FranchiseBodies.h"
#include "records/franchise/FranchiseReplies.h"

namespace trelm {

using NetworkConfig::NetworkAPIs;

LeagueInfoExport::LeagueInfoExport(quint64 leagueId)
    : ExportDataSet(ExportType::LeagueInfo, 2, "L_League_Info_CTA", "[LeagueInfoExport] "), m_leagueId(leagueId)
{
}

// With a league base of B, true gives "B/leagueteams" and false gives "B/standings".
QString LeagueInfoExport::GenerateLeagueUrl(const QString& userUrl, const QString& device, quint64 leagueId,
                                            bool isLeagueData)
{
    return ExportAddress::LeagueBase(userUrl, device, leagueId) +
           (isLeagueData ? LEAGUE_TEAM_INFO_POST_PATH_PARAM : LEAGUE_STANDINGS_POST_PATH_PARAM);
}

void LeagueInfoExport::Setup(const QString& url, const QString& device)
{
    // The set has two upload addresses but one link, and the teams address stands for both.
    SetLink(GenerateLeagueUrl(url, device, m_leagueId, true));
}

void LeagueInfoExport::DoServerCall(ExportFinished done)
{
    Franchise_Base_PostBody body;
    body.LeagueId = m_leagueId;
    std::vector<Piece> pieces;
    // The order matters: the handler below reads results[0] as the teams and results[1] as the
    // standings.
    pieces.push_back(Piece::Of<LeagueTeamExport>(NetworkAPIs::getLeagueTeamsExport, body, "League Team Export Data"));
    pieces.push_back(Piece::Of<StandingsExport>(NetworkAPIs::getStandingsExport, body, "Standings Export Data"));
    FetchAll(std::move(pieces), QString("Fetching league data for LeagueId: %1").arg(m_leagueId),
             "Successfully fetched league data", [this, done = std::move(done)](const ExportOutcome& outcome) {
                 // Stored before `done` runs, so that a caller may start Export from inside its
                 // callback. A failed fetch leaves the members as they were.
                 if (outcome.Succeeded() && outcome.results.size() == 2) {
                     m_leagueData = outcome.results[0];
                     m_standingsData = outcome.results[1];
                 }
                 done(outcome);
             });
}

void LeagueInfoExport::Export(const QString& url, const QString& device, ExportFinished done)
{
    // One missing text is enough to post nothing, so teams never go out without standings.
    if (m_leagueData.isEmpty() || m_standingsData.isEmpty())
        return NothingToExport(done);
    PostAll({{GenerateLeagueUrl(url, device, m_leagueId, true), m_leagueData},
             {GenerateLeagueUrl(url, device, m_leagueId, false), m_standingsData}},
            "Exporting league data to " + url, "Successfully exported league data", std::move(done));
}

} // namespace trelm

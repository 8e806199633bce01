/*
 * Fetches one roster per team plus the free agents, then posts each text to its own address. The
 * replies are stored as they arrive, each team's text beside its id, and Export builds the upload
 * addresses from those ids. DoServerCall therefore has to run before Export.
 */
#include "RostersExport.h"

#include "ExportAddress.h"

#include "franchise/leagues/FranchiseManager.h"
#include "records/franchise/FranchiseReplies.h"

namespace trelm {

RostersExport::RostersExport(quint64 leagueId, std::vector<quint64> teamIds)
    : ExportDataSet(ExportType::Rosters, 3, "L_Rosters_CTA", "[RostersExport] "), m_leagueId(leagueId),
      m_teamIds(std::move(teamIds))
{
}

QString RostersExport::GenerateRosterUrl(const QString& url, quint64 leagueId, const QString& platform,
                                         bool isFreeAgent, quint64 teamId)
{
    const QString base = ExportAddress::LeagueBase(url, platform, leagueId);
    // With a league base of B, team 7 gives "B/team/7/roster" and the free agents give
    // "B/freeagents/roster"; `teamId` is ignored for the latter.
    return isFreeAgent ? base + "/freeagents/roster" : QString("%1/team/%2/roster").arg(base).arg(teamId);
}

void RostersExport::Setup(const QString& url, const QString& /*device*/)
{
    // The link is the address as given, since the uploads go to a different path for each team.
    SetLink(url);
}

void RostersExport::DoServerCall(ExportFinished done)
{
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < m_teamIds.size(); ++index) {
        const quint64 teamId = m_teamIds[index];
        // The id is captured with the request because replies may come in another order than the
        // teams were asked for; position alone would not tell whose roster a text is.
        pieces.push_back(Piece::Of<TeamRostersExport>(
            NetworkConfig::NetworkAPIs::getTeamRostersExport,
            FranchiseManager::CreateGetTeamRostersExportBody(m_leagueId, teamId, false, int(index)),
            "Team Rosters Export Data",
            [this, teamId](const QString& text) { m_teamRosterData.emplace_back(teamId, text); }));
    }
    // Free agents use the same command with the flag set, and 0 and -1 in place of a team id and
    // list index. Three teams thus make four pieces.
    pieces.push_back(Piece::Of<TeamRostersExport>(
        NetworkConfig::NetworkAPIs::getTeamRostersExport,
        FranchiseManager::CreateGetTeamRostersExportBody(m_leagueId, 0, true, -1), "Team Rosters Export Data",
        [this](const QString& text) { m_freeAgentData = text; }));
    FetchAll(std::move(pieces), QString("Fetching roster data for %1 teams").arg(m_teamIds.size()),
             "Successfully fetched all roster data", [this, done = std::move(done)](const ExportOutcome& outcome) {
                 if (!outcome.Succeeded())
                     return done(outcome);
                 // The results are rebuilt from the stored texts, so that entry i belongs to entry
                 // i of teamRosterData(), with the free agents last.
                 ExportOutcome ordered;
                 for (const auto& [teamId, text] : m_teamRosterData)
                     ordered.results << text;
                 ordered.results << m_freeAgentData;
                 done(ordered);
             });
}

void RostersExport::Export(const QString& url, const QString& device, ExportFinished done)
{
    // Either part alone is worth posting; the export is refused when both are missing.
    if (m_teamRosterData.empty() && m_freeAgentData.isEmpty())
        return NothingToExport(done);
    std::vector<Upload> uploads;
    for (const auto& [teamId, text] : m_teamRosterData)
        uploads.push_back({GenerateRosterUrl(url, m_leagueId, device, false, teamId), text});
    // An empty free agent text is left out, while the team rosters still go.
    if (!m_freeAgentData.isEmpty())
        uploads.push_back({GenerateRosterUrl(url, m_leagueId, device, true, 0), m_freeAgentData});
    PostAll(std::move(uploads), "Exporting roster data to " + url, "Successfully exported all roster data",
            std::move(done));
}

} // namespace trelm

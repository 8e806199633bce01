/*
 * Fetches a week's schedules and statistics, one request for each entry of the Requests table, and
 * posts each text below the address of that week. A reply is stored with the path from its table
 * entry, and Export joins that path to the week's base. The fetch has to come before the upload,
 * which sends what m_weeklyData holds.
 */
#include "WeeklyStatsExport.h"

#include "ExportAddress.h"

#include "engine/core/Format.h"
#include "franchise/leagues/FranchiseManager.h"
#include "records/franchise/FranchiseReplies.h"

namespace trelm {

using NetworkConfig::NetworkAPIs;

const std::vector<WeeklyStatsExport::WeeklyExportRequest>& WeeklyStatsExport::Requests()
{
    // Built once, on first use. A new row here is enough to have another piece both fetched and
    // posted, since DoServerCall loops over the table and Export over what it stored.
    static const std::vector<WeeklyExportRequest> requests = {
        {NetworkAPIs::getWeeklySchedulesExport, "/schedules"},
        {NetworkAPIs::getWeeklyRushingStatsExport, "/rushing"},
        {NetworkAPIs::getWeeklyPassingStatsExport, "/passing"},
        {NetworkAPIs::getWeeklyReceivingStatsExport, "/receiving"},
        {NetworkAPIs::getWeeklyDefensiveStatsExport, "/defense"},
        {NetworkAPIs::getWeeklyKickingStatsExport, "/kicking"},
        {NetworkAPIs::getWeeklyPuntingStatsExport, "/punting"},
        {NetworkAPIs::getWeeklyTeamStatsExport, "/team"},
    };
    return requests;
}

WeeklyStatsExport::WeeklyStatsExport(quint64 leagueId, int stageIndex, int weekIndex,
                                     std::vector<AvailableWeekInfoList> availableWeekInfoList)
    : ExportDataSet(ExportType::WeeklyStats, 4, "L_Weekly_Stats_CTA", "[WeeklyStatsExport] "), m_leagueId(leagueId),
      m_stageIndex(stageIndex), m_weekIndex(weekIndex), m_availableWeekInfoList(std::move(availableWeekInfoList))
{
}

// Sets no link, so neither argument is needed here.
void WeeklyStatsExport::Setup(const QString& /*url*/, const QString& /*device*/) {}

void WeeklyStatsExport::DoServerCall(ExportFinished done)
{
    // The requests share one body; the command alone tells them apart.
    const auto body = FranchiseManager::CreateGetWeeklyExportBody(m_leagueId, m_stageIndex, m_weekIndex);
    std::vector<Piece> pieces;
    // The path is copied into the reply handler, so each text keeps its destination whatever order
    // the replies come in. The command, formatted as text, serves as the piece's label.
    for (const auto& [api, path] : Requests())
        pieces.push_back(
            Piece::Of<WeeklyExport>(api, body, engine::Format("{0}", api), [this, path = path](const QString& text) {
                m_weeklyData.emplace_back(path, text);
            }));
    FetchAll(std::move(pieces),
             QString("Fetching weekly stats for Stage %1, Week %2").arg(m_stageIndex).arg(m_weekIndex),
             "Successfully fetched all weekly stats", [this, done = std::move(done)](const ExportOutcome& outcome) {
                 if (!outcome.Succeeded())
                     return done(outcome);
                 // Rebuilt from the stored pairs, so that entry i of the results matches entry i
                 // of weeklyData().
                 ExportOutcome ordered;
                 for (const auto& [path, text] : m_weeklyData)
                     ordered.results << text;
                 done(ordered);
             });
}

void WeeklyStatsExport::Export(const QString& url, const QString& device, ExportFinished done)
{
    if (m_weeklyData.empty())
        return NothingToExport(done);
    // The full address has three parts: league base, week path, piece path. With a base and week
    // of B, the rushing text goes to "B/rushing".
    const QString base =
        ExportAddress::LeagueBase(url, device, m_leagueId) + ExportAddress::WeekPath(m_stageIndex, m_weekIndex);
    std::vector<Upload> uploads;
    for (const auto& [path, text] : m_weeklyData)
        uploads.push_back({base + path, text});
    PostAll(std::move(uploads), "Exporting weekly stats to " + url, "Successfully exported all weekly stats",
            std::move(done));
}

} // namespace trelm

/*
 * Turns the hub's per-game and per-player size estimates into byte totals, and those into the
 * texts shown beside each data set and on the export button. The weekly figure depends on the
 * chosen week; the roster and league figures come from the hub alone.
 */
#include "LeagueExportEstimations.h"

#include "shell/utility/Utility.h"

namespace trelm {

namespace {

// Fifteen significant digits in the 'g' format drop trailing zeros and binary noise, so 1.50 reads
// "1.5" and 2.00 reads "2".
QString Number(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// The unit is picked after rounding: 1,043,000 bytes are 0.9947 MB, which rounds to 0.99 and reads
// "1018.55 KB", while 1,045,000 bytes are 0.9966 MB, which rounds to 1 and reads "1 MB".
QString LeagueExportEstimations::SizeText(double bytes)
{
    const double kilobytes = bytes / 1024;
    const double megabytes = Utility::RoundToDecimal(kilobytes / 1024, 2);
    return megabytes >= 1 ? Number(megabytes) + " MB" : Number(Utility::RoundToDecimal(kilobytes, 2)) + " KB";
}

LeagueExportEstimations LeagueExportEstimations::CalculateExportSize(const LeagueHub* hub,
                                                                     const AvailableWeekInfoList* week,
                                                                     bool weeklySelected, bool leagueSelected,
                                                                     bool rosterSelected)
{
    LeagueExportEstimations estimations;
    if (!hub)
        return estimations;
    // Products in 64 bits: a large league's figures must not wrap.
    qint64 withStats = 0;
    qint64 played = 0;
    qint64 total = 0;
    // The entry for all weeks holds no usable counts of its own, so the hub's weeks are summed
    // instead. With no week at all the counts stay 0 and the weekly text reads "0 KB".
    if (week && week->WeekIndex == -1) {
        for (const auto& each : hub->AvailableWeekInfoList) {
            withStats += each.GamesPlayerStatsCount;
            played += each.GamesPlayedCount;
            total += each.GameTotalCount;
        }
    } else if (week) {
        withStats = week->GamesPlayerStatsCount;
        played = week->GamesPlayedCount;
        total = week->GameTotalCount;
    }
    const auto& e = hub->ExportSizeEstimateInfo;
    const double weeklyBytes =
        double(withStats * e.PassingStatsPerGameEstimate) + double(withStats * e.RushingStatsPerGameEstimate) +
        double(withStats * e.ReceivingStatsPerGameEstimate) + double(withStats * e.DefensiveStatsPerGameEstimate) +
        double(withStats * e.KickingStatsPerGameEstimate) + double(withStats * e.PuntingStatsPerGameEstimate) +
        double(played * e.TeamStatsPerGameEstimate) + double(total * e.ScheduleDataPerGameEstimate);
    // One factor is widened before the multiplication, so the product itself is formed in 64 bits.
    const double rosterBytes = double(qint64(e.RosterDataPerPlayerEstimate) * hub->PlayerCountInfo.TotalCount);
    const double leagueBytes =
        double(e.LeagueTotalEstimate) + double(e.LeagueTeamTotalEstimate) + double(e.StandingsTotalEstimate);
    double totalBytes = 0;
    if (weeklySelected)
        totalBytes += weeklyBytes;
    if (rosterSelected)
        totalBytes += rosterBytes;
    if (leagueSelected)
        totalBytes += leagueBytes;

    estimations.LabelsText[ExportType::LeagueInfo] = SizeText(leagueBytes);
    // Rosters always read in megabytes.
    estimations.LabelsText[ExportType::Rosters] = Number(Utility::RoundToDecimal(rosterBytes / 1024 / 1024, 2)) + " MB";
    estimations.LabelsText[ExportType::WeeklyStats] = SizeText(weeklyBytes);
    estimations.ExportButtonText = SizeText(totalBytes);
    estimations.ExportableDataSize = Utility::RoundToDecimal(totalBytes / 1024, 2);
    return estimations;
}

} // namespace trelm

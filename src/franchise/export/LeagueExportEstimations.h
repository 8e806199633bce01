#pragma once

#include "ExportTypes.h"

#include "records/franchise/LeagueHub.h"

#include <map>

namespace trelm {

/// How large an export of the open league would be: a size text for each data set and for the chosen total.
struct LeagueExportEstimations {
    std::map<ExportType, QString> LabelsText;
    QString ExportButtonText;
    /// The chosen total in kilobytes, rounded to two decimals.
    double ExportableDataSize = 0;

    /// `week` is the chosen entry of the offered weeks (none when no week is chosen; `WeekIndex` -1 for all weeks).
    /// Each set's text shows its own size; the total counts the chosen sets only. Empty without a hub.
    static LeagueExportEstimations CalculateExportSize(const LeagueHub* hub, const AvailableWeekInfoList* week,
                                                       bool weeklySelected, bool leagueSelected, bool rosterSelected);

    /// "1.5 MB" from a megabyte on, else "1023.44 KB", judged on the rounded value.
    static QString SizeText(double bytes);
};

} // namespace trelm

#pragma once

#include "ExportDataSet.h"

#include "records/franchise/LeagueHub.h"

#include <utility>

namespace trelm {

/// One week's schedules and statistics, or those of all weeks (stage and week -1).
class WeeklyStatsExport : public ExportDataSet {
public:
    /// One weekly piece: its command and the path below the week that it is posted to.
    struct WeeklyExportRequest {
        NetworkConfig::NetworkAPIs Api;
        QString ExportUrl;
    };
    /// In the order in which they are requested.
    static const std::vector<WeeklyExportRequest>& Requests();

    /// `availableWeekInfoList` is every week that the screen offered, "All Weeks" last.
    WeeklyStatsExport(quint64 leagueId, int stageIndex, int weekIndex,
                      std::vector<AvailableWeekInfoList> availableWeekInfoList);

    void Setup(const QString& url, const QString& device) override;
    void DoServerCall(ExportFinished done) override;
    void Export(const QString& url, const QString& device, ExportFinished done) override;

    int stageIndex() const { return m_stageIndex; }
    int weekIndex() const { return m_weekIndex; }
    const std::vector<AvailableWeekInfoList>& availableWeekInfoList() const { return m_availableWeekInfoList; }
    /// Piece paths and texts, in the order in which the replies came.
    const std::vector<std::pair<QString, QString>>& weeklyData() const { return m_weeklyData; }

private:
    quint64 m_leagueId;
    int m_stageIndex;
    int m_weekIndex;
    std::vector<AvailableWeekInfoList> m_availableWeekInfoList;
    std::vector<std::pair<QString, QString>> m_weeklyData;
};

} // namespace trelm

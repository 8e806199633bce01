#pragma once

#include "ExportDataSet.h"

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

    WeeklyStatsExport(quint64 leagueId, int stageIndex, int weekIndex);

    void Setup(const QString& url, const QString& device) override;
    void DoServerCall(ExportFinished done) override;
    void Export(const QString& url, const QString& device, ExportFinished done) override;

    /// Piece paths and texts, in the order in which the replies came.
    const std::vector<std::pair<QString, QString>>& weeklyData() const { return m_weeklyData; }

private:
    quint64 m_leagueId;
    int m_stageIndex;
    int m_weekIndex;
    std::vector<std::pair<QString, QString>> m_weeklyData;
};

} // namespace trelm

/*
 * Declares the data set for a league's rosters, which keeps each team's text paired with its id
 * between the fetch and the upload.
 */
#pragma once

#include "ExportDataSet.h"

#include <utility>

namespace trelm {

/// Every team's roster and the free agents.
class RostersExport : public ExportDataSet {
public:
    RostersExport(quint64 leagueId, std::vector<quint64> teamIds);

    void Setup(const QString& url, const QString& device) override;
    void DoServerCall(ExportFinished done) override;
    void Export(const QString& url, const QString& device, ExportFinished done) override;

    // `teamId` counts only when `isFreeAgent` is false.
    static QString GenerateRosterUrl(const QString& url, quint64 leagueId, const QString& platform, bool isFreeAgent,
                                     quint64 teamId);

    /// In the order in which the teams' replies came.
    const std::vector<std::pair<quint64, QString>>& teamRosterData() const { return m_teamRosterData; }
    const QString& freeAgentData() const { return m_freeAgentData; }

private:
    quint64 m_leagueId;
    // The position of an id in this list is sent along as the team's index in its roster request.
    std::vector<quint64> m_teamIds;
    std::vector<std::pair<quint64, QString>> m_teamRosterData;
    // Kept apart from the team rosters because it has no team id and goes to a different path.
    QString m_freeAgentData;
};

} // namespace trelm

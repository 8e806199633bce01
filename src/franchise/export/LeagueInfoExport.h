/*
 * Declares the data set that pairs a league's teams with its standings, fetched together by
 * DoServerCall and posted together by Export.
 */
#pragma once

#include "ExportDataSet.h"

namespace trelm {

/// A league's teams and its standings.
class LeagueInfoExport : public ExportDataSet {
public:
    static inline const QString LEAGUE_TEAM_INFO_POST_PATH_PARAM = "/leagueteams";
    static inline const QString LEAGUE_STANDINGS_POST_PATH_PARAM = "/standings";

    explicit LeagueInfoExport(quint64 leagueId);

    void Setup(const QString& url, const QString& device) override;
    void DoServerCall(ExportFinished done) override;
    void Export(const QString& url, const QString& device, ExportFinished done) override;

    // `isLeagueData` picks the teams path when true and the standings path when false.
    static QString GenerateLeagueUrl(const QString& userUrl, const QString& device, quint64 leagueId,
                                     bool isLeagueData);

    const QString& leagueData() const { return m_leagueData; }
    const QString& standingsData() const { return m_standingsData; }

private:
    quint64 m_leagueId;
    // Both texts are empty until a fetch succeeds, and Export takes an empty one as nothing to
    // post.
    QString m_leagueData;
    QString m_standingsData;
};

} // namespace trelm

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace trelm {

/// The league data sets that can be exported.
enum class ExportType { LeagueInfo, Rosters, WeeklyStats };

/// What a data set reports of its run.
enum class ExportStatus {
    ES_NOT_STARTED,
    ES_START,
    ES_SERVER_IN_PROGRESS,
    ES_SERVER_FAIL,
    ES_EXPORT_IN_PROGRESS,
    ES_EXPORT_FAIL,
    ES_EXPORT_SUCCESS
};

/// What a data set's row shows. `Stopped` is a set whose fetch succeeded in a run that ended before its upload.
enum class ExportState { NotStarted, InProgress, Completed, Failed, Stopped };

/// How a phase of a data set ended: the texts it gave, or the first failure's message.
struct ExportOutcome {
    QStringList results;
    std::optional<QString> error;

    bool Succeeded() const { return !error; }
};

using ExportFinished = std::function<void(const ExportOutcome&)>;

} // namespace trelm

/*
 * Reduces the detailed statuses of a data set's run to the few states its row shows, and raises
 * each as an event with an optional error text.
 */
#include "ExportProgress.h"

namespace trelm {

ExportState ExportProgress::StateOf(ExportStatus status)
{
    switch (status) {
    case ExportStatus::ES_NOT_STARTED:
        return ExportState::NotStarted;
    case ExportStatus::ES_START:
    case ExportStatus::ES_SERVER_IN_PROGRESS:
    case ExportStatus::ES_EXPORT_IN_PROGRESS:
        return ExportState::InProgress;
    case ExportStatus::ES_SERVER_FAIL:
    case ExportStatus::ES_EXPORT_FAIL:
        return ExportState::Failed;
    case ExportStatus::ES_EXPORT_SUCCESS:
        break;
    }
    return ExportState::Completed;
}

void ExportProgress::UpdateProgress(ExportType exportType, ExportStatus status,
                                    std::optional<QString> errorMessage) const
{
    // With no handler attached the report is dropped, not kept: a row that subscribes later is not
    // told of it.
    if (ExportStates.HasHandlers())
        ExportStates.Raise(exportType, StateOf(status), std::move(errorMessage));
}

} // namespace trelm

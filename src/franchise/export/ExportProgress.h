#pragma once

#include "ExportTypes.h"

#include "engine/core/Event.h"

namespace trelm {

/// A data set's reports to its row.
class ExportProgress {
public:
    engine::Event<ExportType, ExportState, std::optional<QString>> ExportStates;

    void UpdateProgress(ExportType exportType, ExportStatus status, std::optional<QString> errorMessage = {}) const;

    static ExportState StateOf(ExportStatus status);
};

} // namespace trelm

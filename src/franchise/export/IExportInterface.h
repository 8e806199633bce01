#pragma once

#include "ExportTypes.h"

namespace trelm {

class LeagueExportTupple;

/// One league data set that the export popup runs: set up, fetched from the gateway, then posted to the player's
/// address. Both phases complete later, on the main thread.
class IExportInterface {
public:
    virtual ~IExportInterface() = default;

    /// The position of the set's row among the rows' container's children.
    virtual int siblingIndex() const = 0;
    virtual void Setup(const QString& url, const QString& device) = 0;
    virtual void SetupExportTupple(LeagueExportTupple* tupple) = 0;
    virtual void DoServerCall(ExportFinished done) = 0;
    virtual void Export(const QString& url, const QString& device, ExportFinished done) = 0;
};

} // namespace trelm

/*
 * Carries one export from the screen that chose it to the popup that runs it: the exporters, the
 * address and the device name.
 */
#pragma once

#include "ui/popup/PopUpData.h"

#include <QString>
#include <memory>
#include <vector>

namespace trelm {

class IExportInterface;

/// A league export to run.
struct FranchiseExportPopupData : PopUpData {
    FranchiseExportPopupData() : PopUpData(EPopupType::FranchiseExportPopup) {}

    std::vector<std::shared_ptr<IExportInterface>> ExportInterfaces;
    QString Url;
    QString Device;
};

} // namespace trelm

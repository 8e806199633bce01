/*
 * Keeps one export row in step with the progress reports of its data set. A report passes through
 * the filter set up in RegisterCallback to Apply, which turns the state into a status text and a
 * look. The link is stored by SetExportURL but reaches the scene through ShowExportURL, which
 * Apply calls on failure, so the address has to be stored before that report comes.
 */
#include "LeagueExportTupple.h"

#include "shell/utility/Utility.h"

#include "engine/app/Device.h"
#include "engine/storage/StringTable.h"

namespace trelm {

void LeagueExportTupple::Start()
{
    // A result that arrived before Start is kept; otherwise "Exporting..." would cover it.
    if (m_look != ExportStatusTypes::Failed && m_look != ExportStatusTypes::Success)
        SetExportStatus(ExportStatusTypes::InProgress, "Exporting...");
}

void LeagueExportTupple::RegisterCallback(ExportProgress* exportProgress, ExportType exportType)
{
    if (!exportProgress)
        return;
    exportProgress->ExportStates.Add(
        this, [this, exportType](ExportType type, ExportState state, const std::optional<QString>& message) {
            // ExportStates carries the reports of other data sets too, so each row drops those
            // that are not of its own type.
            if (type == exportType)
                Apply(state, message);
        });
}

void LeagueExportTupple::Apply(ExportState state, const std::optional<QString>& message)
{
    switch (state) {
    case ExportState::NotStarted:
        return SetExportStatus(ExportStatusTypes::InProgress, "Not Started");
    case ExportState::InProgress:
        return SetExportStatus(ExportStatusTypes::InProgress, "Exporting...");
    case ExportState::Completed:
        return SetExportStatus(ExportStatusTypes::Success, "Completed");
    case ExportState::Failed:
        // A gateway failure may be a text key.
        SetExportStatus(ExportStatusTypes::Failed, engine::StringTable::Global().Get(message.value_or(QString())));
        return ShowExportURL();
    case ExportState::Stopped:
        return StopProgress();
    }
}

void LeagueExportTupple::SetExportName(const QString& name)
{
    SetNameText(name);
    setObjectName("exportRow_" + name);
}

void LeagueExportTupple::SetExportURL(const QString& url)
{
    m_exportURL = Utility::GetValidUrl(url);
}

void LeagueExportTupple::ShowExportURL()
{
    // Copies the address as it stands now; a later SetExportURL does not change the link already
    // shown.
    SetLinkText(m_exportURL);
}

void LeagueExportTupple::SetExportStatus(ExportStatusTypes exportStatusTypes, const QString& status)
{
    SetStatusText(status);
    SetLook(exportStatusTypes);
}

void LeagueExportTupple::StopProgress()
{
    // A row that already reads "Completed" or shows a failure keeps its result when the run stops.
    if (m_look == ExportStatusTypes::InProgress)
        SetExportStatus(ExportStatusTypes::Stopped, "Not Started");
}

void LeagueExportTupple::OnClick_Link() const
{
    // The shown text doubles as the address, so the button does nothing while the link is hidden.
    if (!m_linkText.isEmpty())
        engine::Device::Get().OpenUrl(m_linkText);
}

} // namespace trelm

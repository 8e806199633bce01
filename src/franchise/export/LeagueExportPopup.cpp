/*
 * Drives the export popup from opening to the end of the run. Opening queues a coroutine that
 * builds the rows, pauses a second, then takes the data sets through setup, fetch and upload,
 * waiting on a shared countdown after each of the last two. The input lock is tracked in one flag,
 * which the close state, the closing and the destructor all consult, so that each switching off is
 * matched by one switching on.
 */
#include "LeagueExportPopup.h"
#include "franchise/export/FranchiseExportPopupData.h"

#include "IExportInterface.h"
#include "LeagueExportTupple.h"

#include "shell/utility/Utility.h"

#include "engine/app/Device.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "ui/gestures/BaseGesture.h"
#include "ui/popup/PopUpData.h"

namespace trelm {

namespace {

const engine::Template& TuppleTemplate()
{
    static const engine::Template row(":/Trelm/Franchise/export/LeagueExportTuppleView.qml");
    return row;
}

/// The data sets of one phase, ended one by one.
struct Phase {
    // Each set owns one slot, and the countdown falls on failure as well as on success, so the
    // wait ends only when every set has ended. With no sets it starts at 0 and the wait has
    // nothing to wait for.
    explicit Phase(std::size_t count) : errors(count), left(count) {}

    std::vector<std::optional<QString>> errors;
    std::size_t left;

    // Goes by slot, not by time: if slot 2 fails before slot 0 does, the error of slot 0 is still
    // the one returned.
    std::optional<QString> FirstError() const
    {
        for (const auto& error : errors)
            if (error)
                return error;
        return std::nullopt;
    }
};

// The callback shares ownership of the phase, so an answer that comes after the run was abandoned
// still writes to live memory.
ExportFinished EndOf(const std::shared_ptr<Phase>& phase, std::size_t slot)
{
    // The flag is shared between copies of the callback, so a set that reports twice counts once.
    // A second decrement could take the unsigned countdown past 0 and leave the wait without an
    // end.
    return [phase, slot, ended = std::make_shared<bool>(false)](const ExportOutcome& outcome) {
        if (std::exchange(*ended, true))
            return;
        phase->errors[slot] = outcome.error;
        --phase->left;
    };
}

} // namespace

// Covers a popup destroyed while it still holds input; after a normal end or a close the flag is
// already false.
LeagueExportPopup::~LeagueExportPopup()
{
    if (m_holdsInput)
        engine::input::SetEnabled(true);
}

void LeagueExportPopup::Awake()
{
    PopUpWindowBase::Awake();
    // A placeholder until the address is known; the address button refuses to open it.
    m_urlText->SetText("...");
    // Input goes off here, before the export data has arrived, which is why an opening without
    // data has to switch it back on.
    SetCloseButtonState(false);
}

void LeagueExportPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    setVisible(true);
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_franchiseExportPopupData = std::dynamic_pointer_cast<FranchiseExportPopupData>(popUpData);
    if (!m_franchiseExportPopupData) {
        // Nothing to run: the player must still be able to leave.
        engine::log::Error("[LeagueExportPopup] Opened without an export to run");
        return SetCloseButtonState(true);
    }
    engine::jobs::Enqueue(this, [this] { StartCoroutine(SetupScreen()); });
}

void LeagueExportPopup::OnPopupClose()
{
    // Closed from outside while running (an exit to the root): the run is abandoned and input comes back.
    StopAllCoroutines();
    if (m_holdsInput) {
        engine::input::SetEnabled(true);
        // Cleared so that the destructor does not enable input a second time.
        m_holdsInput = false;
    }
    PopUpWindowBase::OnPopupClose();
}

void LeagueExportPopup::SetCloseButtonState(bool state)
{
    // Acts only on a real change: with input free, false takes the lock and a second false does
    // nothing; true then releases it once.
    if (m_holdsInput == state) {
        engine::input::SetEnabled(state);
        m_holdsInput = !state;
    }
    if (auto* gesture = dragGesture())
        gesture->SetCanUseGesture(state);
    SetFinished(state);
}

void LeagueExportPopup::OnClick_Url() const
{
    if (!m_urlText->Text().isEmpty() && m_urlText->Text() != "...")
        engine::Device::Get().OpenUrl(m_urlText->Text());
}

void LeagueExportPopup::OnClick_Background()
{
    if (m_finished)
        OnClick_Close();
}

engine::Routine LeagueExportPopup::SetupScreen()
{
    SetupUI();
    co_await engine::Seconds(1);
    co_await StartExport();
}

void LeagueExportPopup::SetupUI()
{
    m_urlText->SetText(Utility::GetValidUrl(m_franchiseExportPopupData->Url));
    for (const auto& exporter : m_franchiseExportPopupData->ExportInterfaces) {
        if (!exporter)
            continue;
        auto* row = TuppleTemplate().Instantiate<LeagueExportTupple>(m_exportParent);
        if (!row)
            continue;
        // Stored on the row because later rows compare against it. With rows 0 and 2 in place, row
        // 1 passes 0, finds 2 and is stacked before it; a row that finds no higher index stays
        // where it was created.
        row->setProperty("siblingIndex", exporter->siblingIndex());
        // The rows stand in the order of their data sets, whatever the order in which they were chosen.
        for (auto* other : m_exportParent->childItems())
            if (other != row && other->property("siblingIndex").toInt() > exporter->siblingIndex()) {
                row->stackBefore(other);
                break;
            }
        exporter->SetupExportTupple(row);
        m_rows << row;
    }
}

engine::Routine LeagueExportPopup::StartExport()
{
    engine::log::Info("[LeagueExportPopup] Starting export process...");
    // A local owner keeps the export data alive while the routine is suspended.
    const auto data = m_franchiseExportPopupData;
    std::vector<std::shared_ptr<IExportInterface>> sets;
    for (const auto& exporter : data->ExportInterfaces)
        if (exporter)
            sets.push_back(exporter);
    // Every set is set up before the first fetch starts.
    for (const auto& exporter : sets)
        exporter->Setup(data->Url, data->Device);

    const auto fetches = std::make_shared<Phase>(sets.size());
    for (std::size_t slot = 0; slot < sets.size(); ++slot)
        sets[slot]->DoServerCall(EndOf(fetches, slot));
    // The routine's frame keeps the phase; the condition only looks at it (a capture that owns would be released
    // twice by the compiler's handling of the awaited temporary).
    co_await engine::Until([phase = fetches.get()] { return phase->left == 0; });

    std::optional<QString> failure = fetches->FirstError();
    // One failed fetch cancels the uploads of all sets, including those whose own fetch succeeded.
    if (failure) {
        for (const auto& row : m_rows)
            if (row)
                row->StopProgress();
    } else {
        engine::log::Info("[LeagueExportPopup] All server calls completed successfully");
        const auto uploads = std::make_shared<Phase>(sets.size());
        for (std::size_t slot = 0; slot < sets.size(); ++slot)
            sets[slot]->Export(data->Url, data->Device, EndOf(uploads, slot));
        co_await engine::Until([phase = uploads.get()] { return phase->left == 0; });
        failure = uploads->FirstError();
        if (!failure)
            engine::log::Info("[LeagueExportPopup] All exports completed successfully");
    }
    if (failure)
        engine::log::Error("[LeagueExportPopup] Export failed: {0}", *failure);
    // Reached after success and failure alike, so the player can leave either way. A run stopped
    // by closing never gets here, and the closing releases input itself.
    SetCloseButtonState(true);
}

} // namespace trelm

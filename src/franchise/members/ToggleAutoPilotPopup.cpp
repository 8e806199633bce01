/*
 * Chooses a number of weeks on a slider and sends it for one member. Open packs the member into
 * the popup's data, and OnPopupOpen unpacks it into the slider and texts. The plus and minus
 * buttons only move the slider; OnClick_Confirm reads it, closes the popup and posts the request.
 * The opener's callback hangs on the closing, not on the confirming, so cancelling runs it too.
 */
#include "ToggleAutoPilotPopup.h"

#include "FranchiseLoader.h"
#include "FranchiseManager.h"
#include "FranchiseRequests.h"

#include "shell/ShellHooks.h"
#include "ui/popup/PopUpData.h"

#include <cmath>

namespace trelm {

// If no popup hook is set, onClose is not called. A caller that holds state until the close must
// check the hook first, as CheckIfButtonClicked does.
void ToggleAutoPilotPopup::Open(const UserInfo& member, std::function<void()> onClose)
{
    const auto& openPopup = Hooks().openPopupRequest;
    if (!openPopup)
        return;
    auto data = std::make_shared<ToggleAutoPilotData>();
    data->userID = member.UserId;
    data->defaultWeeks = member.DefaultRequestActionTimeout.toInt(); // 0 when it is a word
    data->onCloseAction = std::move(onClose);
    openPopup(data);
}

void ToggleAutoPilotPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    SetMaxWeeksText(QString::number(FranchiseManager::maxWeeksAutoPilot));
    // Comes before SetValue below, so that the starting weeks meet the right range.
    autoPilotSlider()->setProperty("maximum", double(FranchiseManager::maxWeeksAutoPilot));
    m_toggleAutoPilotData = std::dynamic_pointer_cast<ToggleAutoPilotData>(popUpData);
    if (!m_toggleAutoPilotData)
        return;
    m_userID = m_toggleAutoPilotData->userID;
    autoPilotSlider()->SetValue(m_toggleAutoPilotData->defaultWeeks);
    // Called directly, so that the week texts are right even if setting the slider reports no
    // change.
    OnSliderValueChanged(autoPilotSlider()->Value());
}

void ToggleAutoPilotPopup::OnPopupClose()
{
    PopUpWindowBase::OnPopupClose();
    // Whatever closes the popup releases its opener, once.
    if (m_toggleAutoPilotData && m_toggleAutoPilotData->onCloseAction)
        std::exchange(m_toggleAutoPilotData->onCloseAction, {})();
}

void ToggleAutoPilotPopup::OnSliderValueChanged(double value)
{
    // The slider works in fractions while weeks are whole: 3.9 counts as 3.
    SetSelectedWeeks(int(std::trunc(value)));
    SetWeeksText(QString::number(selectedWeeks()));
}

void ToggleAutoPilotPopup::OnClick_IncreaseWeek()
{
    if (autoPilotSlider()->Value() < FranchiseManager::maxWeeksAutoPilot)
        autoPilotSlider()->SetValue(autoPilotSlider()->Value() + 1);
}

void ToggleAutoPilotPopup::OnClick_DecreaseWeek()
{
    if (autoPilotSlider()->Value() > 0)
        autoPilotSlider()->SetValue(autoPilotSlider()->Value() - 1);
}

void ToggleAutoPilotPopup::OnClick_Confirm()
{
    // Cut off in the same way as the label, so the number sent is the number shown. It is read
    // before the close, while the slider is still there.
    const int weeks = int(std::trunc(autoPilotSlider()->Value()));
    const qint64 userId = m_userID;
    OnClick_Close();
    // The popup is gone before the reply comes: only values travel on.
    PostLeagueAction<AutoPilotToggleResponse>(
        NetworkConfig::NetworkAPIs::toggleAutoPilot, FranchiseManager::CreateAutoPilotBody(weeks, userId),
        [](const AutoPilotToggleResponse& reply) { return reply.message.isEmpty() || reply.success; },
        [weeks](const AutoPilotToggleResponse& reply) {
            engine::log::Info("Success: Toggled AutoPilot");
            // Zero weeks means switched off, so the toast with a week count does not fit and the
            // reply's own message is shown instead.
            const QString toast = weeks != 0
                                      ? LocalizedText("L_Auto_Pilot_Toggled_Success_Toast", {QString::number(weeks)})
                                      : reply.message;
            if (FranchiseLoader* loader = FranchiseLoader::Instance())
                loader->RefreshLeagueAndLeagueHubData(toast);
            else
                CallShell(Hooks().hideLoadingScreen);
        });
}

} // namespace trelm

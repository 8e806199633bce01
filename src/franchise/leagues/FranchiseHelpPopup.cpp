/*
 * Pages a player through the franchise introduction and closes at its end. The pager reports the
 * centred page, which sets the button's label, and the button either moves on one page or
 * finishes.
 */
#include "FranchiseHelpPopup.h"

#include "shell/ShellHooks.h"
#include "ui/gestures/BaseGesture.h"

namespace trelm {

void FranchiseHelpPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    // Reset on each opening, so that a second visit starts with "Next" again.
    m_reachLastPanel = false;
    SetIsFirstTime(CallShell(Hooks().isFirstTimeFranchiseUser, false));
    PopUpWindowBase::OnPopupOpen(popUpData);
    // Nor can a first-time player pull the sheet away.
    if (BaseGesture* gesture = dragGesture())
        gesture->SetCanUseGesture(!isFirstTime());
    SetTitleKey(isFirstTime() ? "L_Welcome_to_Franchise" : "L_FRANCHISE_CTA");
    SetNextButtonKey("L_Next_CTA");
}

bool FranchiseHelpPopup::IsOnLastPanel(int panelIndex) const
{
    // With four pages, index 3 is the last.
    return panelIndex >= scrollSnap()->PageCount() - 1;
}

void FranchiseHelpPopup::OnCenteredPanelChanged(int panelIndex)
{
    // Once the end was seen, paging back keeps "Get Started", and the button still closes the
    // popup.
    if (IsOnLastPanel(panelIndex) || m_reachLastPanel) {
        m_reachLastPanel = true;
        SetNextButtonKey("L_Get_Started_CTA");
    } else {
        SetNextButtonKey("L_Next_CTA");
    }
}

void FranchiseHelpPopup::GoToNextPanel()
{
    const int page = scrollSnap()->CurrentPage();
    if (IsOnLastPanel(page) || m_reachLastPanel) {
        CallShell(Hooks().setFirstTimeFranchiseUser, false);
        OnClick_Close();
        return;
    }
    scrollSnap()->GoToPage(page + 1);
}

} // namespace trelm

/*
 * Fills the app bar and turns Back, from the application or the bar's own button, into one action.
 * NavigateBack deals with an open popup first; without one it asks the takers registered through
 * AddBackTaker, then steps the shell's state back, and at the root asks before quitting. The
 * takers form one list shared by all bars. The tab row is separate: m_current is its highlighted
 * tab, and OnClick_Button is the one place that moves it, for taps and for NavigateTo alike.
 */
#include "TopBarDisplay.h"

#include "ui/popup/PopUpData.h"
#include "ui/popup/PopupHost.h"
#include "ui/shell/Shell.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <QLocale>

namespace trelm {

namespace {

/// Whole numbers with a comma between groups of three digits, whatever the phone's language.
QString Grouped(int value)
{
    // The C locale leaves group separators out by default; clearing its options brings them back,
    // so 1234567 reads 1,234,567.
    QLocale locale = QLocale::c();
    locale.setNumberOptions({});
    return locale.toString(value);
}

void Listen(NimbButtonHandler* button, TopBarDisplay* bar, void (TopBarDisplay::*action)())
{
    if (!button)
        return;
    // The bar's earlier listener comes off first, so that a repeated call doesn't make one tap act
    // twice.
    button->RemoveClickListener(bar);
    button->AddClickListener(bar, [bar, action] { (bar->*action)(); });
}

} // namespace

void TopBarDisplay::Start()
{
    Listen(backButton(), this, &TopBarDisplay::NavigateBack);
    Listen(franchiseHelpButton(), this, &TopBarDisplay::FranchiseHelpButtonClick);
    Listen(profileButton(), this, &TopBarDisplay::OnClick_ProfileScreen);
    for (auto* button : cheatButtons())
        button->SetInteractable(false);
}

void TopBarDisplay::OnEnable()
{
    engine::Application::onBack.Add(this, &TopBarDisplay::NavigateBack);
}

void TopBarDisplay::OnDisable()
{
    engine::Application::onBack.Remove(this, &TopBarDisplay::NavigateBack);
}

void TopBarDisplay::UpdateTitle(const QString& titleKey, bool showBackButton, bool showBackBtnHomeIcon)
{
    if (titleKey.isEmpty()) {
        titleText()->setVisible(false);
        homeLogo()->setVisible(true);
    } else {
        titleText()->setVisible(true);
        titleText()->SetKey(titleKey);
        homeLogo()->setVisible(false);
    }
    // Without a back button the icon is left as it is too, even if one is set.
    if (!backButton())
        return;
    if (engine::Button* button = backButton()->NimbButton())
        button->setVisible(showBackButton);
    if (backButtonIcon())
        backButtonIcon()->SetSource(showBackBtnHomeIcon ? homeLogoSprite() : backArrowSprite());
}

void TopBarDisplay::UpdateWalletDisplay()
{
    IShell* shell = RegisteredShell();
    const auto balances = shell ? shell->CurrentBalances() : std::nullopt;
    if (!balances) {
        // Nobody's balances, as after a sign-out: none are shown, least of all the previous account's.
        for (engine::Label* figure : {coinText(), pointsText(), trainingText()})
            figure->SetText({});
        return;
    }
    // While one of the three is unknown, the labels keep what they last showed. A balance of zero
    // is known and shows as 0.
    if (!balances->coins || !balances->points || !balances->training)
        return;
    coinText()->SetText(Grouped(*balances->coins));
    pointsText()->SetText(Grouped(*balances->points));
    trainingText()->SetText(Grouped(*balances->training));
}

// Whatever the parameter's name suggests, this shows or hides the button and leaves its
// interactable state alone. Without a profile button it does nothing.
void TopBarDisplay::ToggleProfileButton(bool isInteractable)
{
    if (profileButton() && profileButton()->NimbButton())
        profileButton()->NimbButton()->setVisible(isInteractable);
}

void TopBarDisplay::ToggleFranchiseHelpBtn(bool isInteractable)
{
    if (franchiseHelpButton() && franchiseHelpButton()->NimbButton())
        franchiseHelpButton()->NimbButton()->setVisible(isInteractable);
}

void TopBarDisplay::OnClick_ProfileScreen()
{
    if (IShell* shell = RegisteredShell())
        shell->OpenProfileScreen();
}

void TopBarDisplay::FranchiseHelpButtonClick()
{
    if (IShell* shell = RegisteredShell())
        shell->ShowFranchiseHelp();
}

namespace {

// Built on first use and shared by the whole app. Entries have no removal call: they go once their
// owner is destroyed, at the next Back that reaches IsBackTaken.
std::vector<std::pair<QPointer<QObject>, std::function<bool()>>>& BackTakers()
{
    static std::vector<std::pair<QPointer<QObject>, std::function<bool()>>> takers;
    return takers;
}

/// Whether a panel over the screen took Back and closed.
bool IsBackTaken()
{
    auto& takers = BackTakers();
    std::erase_if(takers, [](const auto& taker) { return !taker.first; });
    // A taker runs foreign code that may register another taker and so reallocate the list, hence
    // the walk over a copy. It may also destroy another taker's owner, hence the second look at
    // the owner before each call. The walk ends at the first that returns true, so one Back closes
    // one panel.
    const auto copy = takers;
    return std::any_of(copy.rbegin(), copy.rend(), [](const auto& taker) { return taker.first && taker.second(); });
}

} // namespace

void TopBarDisplay::AddBackTaker(QObject* owner, std::function<bool()> take)
{
    BackTakers().emplace_back(owner, std::move(take));
}

void TopBarDisplay::NavigateBack()
{
    IShell* shell = RegisteredShell();
    // Here Back is swallowed whole: no key is added and no taker is asked.
    if (!shell || shell->IsInputBlocked() || shell->IsLoadingShowing() || shell->IsFirstFranchiseHelpShowing())
        return;
    if (!shell->IsPopupShowing()) {
        shell->AddKey("Back");
        if (IsBackTaken())
            return;
        if (!shell->IsAtRootState()) {
            shell->PopState();
            return;
        }
        auto exit = std::make_shared<GenericPopupData>("L_Exit_Game", "L_Exit_Game_Desc", ButtonInfo{},
                                                       ButtonInfo{"L_Exit_CTA", [shell] { shell->QuitApplication(); }});
        shell->OpenPopUp(exit, false);
        return;
    }
    // A popup that forces a block can't be dismissed with Back, and the screen beneath doesn't
    // receive it either.
    if (shell->IsForcedBlockPopupShowing())
        return;
    shell->AddKey("Back");
    if (IPopupHost* host = PopupHost())
        host->ClosePopUp(true);
}

void TopNavigationBar::OnEnable()
{
    // Enabling may happen repeatedly, but the tabs' listeners must be added once, or a single tap
    // would run OnClick_Button several times.
    if (m_isInitialized)
        return;
    m_isInitialized = true;
    for (int i = 0; i < m_buttons.size(); ++i) {
        TopNavigationBarButton* tab = m_buttons[i];
        if (tab->ButtonHandler)
            tab->ButtonHandler->AddClickListener(this, [this, tab] { OnClick_Button(tab); });
        if (i == m_startIndex && tab->Toggle)
            tab->Toggle->SetIsOn(false);
    }
}

void TopNavigationBar::OnClick_Button(TopNavigationBarButton* button)
{
    // Tabs are compared by their handler, so a second tap on the highlighted tab changes nothing
    // and emits no signal.
    if (m_current && m_current->ButtonHandler == button->ButtonHandler)
        return;
    if (m_current) {
        if (m_current->Toggle)
            m_current->Toggle->SetIsOn(false);
        if (m_current->ButtonHandler) {
            m_current->ButtonHandler->IsTextHighlightedColor(false);
            m_current->ButtonHandler->IsImageHighlightedImage(false);
        }
    }
    if (button->Toggle)
        button->Toggle->SetIsOn(true);
    if (button->ButtonHandler) {
        button->ButtonHandler->IsTextHighlightedColor(true);
        button->ButtonHandler->IsImageHighlightedImage(true);
    }
    // Set before the signal, so that whoever reads currentIndex in answer to it gets the new tab.
    m_current = button;
    Q_EMIT sceneStateChanged();
}

void TopNavigationBar::NavigateTo(int defaultButtonIndex)
{
    if (defaultButtonIndex >= 0 && defaultButtonIndex < m_buttons.size())
        OnClick_Button(m_buttons[defaultButtonIndex]);
}

// True means that the tab exists and has a handler, so callers may use the handler unchecked. A
// tab without one is refused with the same warning as an index out of range.
bool TopNavigationBar::IsTab(int buttonIndex) const
{
    if (buttonIndex >= 0 && buttonIndex < m_buttons.size() && m_buttons[buttonIndex]->ButtonHandler)
        return true;
    engine::log::Warning("Button index out of range: {0}", buttonIndex);
    return false;
}

void TopNavigationBar::AssignButtonAction(int buttonIndex, const QObject* owner, std::function<void()> action)
{
    if (IsTab(buttonIndex))
        m_buttons[buttonIndex]->ButtonHandler->AddClickListener(owner, std::move(action));
}

void TopNavigationBar::RemoveButtonAction(int buttonIndex, const QObject* owner)
{
    if (IsTab(buttonIndex))
        m_buttons[buttonIndex]->ButtonHandler->RemoveClickListener(owner);
}

NimbButtonHandler* TopNavigationBar::GetTabButtonHandler(int buttonIndex) const
{
    return IsTab(buttonIndex) ? m_buttons[buttonIndex]->ButtonHandler.data() : nullptr;
}

// Changes the toggle and the text alone: the image highlight stays, and so does m_current, so the
// tab can be switched back on later.
void TopNavigationBar::ToggleCurrentScreen(bool isOn)
{
    if (!m_current)
        return;
    if (m_current->Toggle)
        m_current->Toggle->SetIsOn(isOn);
    if (m_current->ButtonHandler)
        m_current->ButtonHandler->IsTextHighlightedColor(isOn);
}

} // namespace trelm

#include "app/UIManager.h"

#include "app/GameManager.h"
#include "app/popups/PopupManager.h"
#include "app/screens/HomeScreen.h"
#include "app/screens/ProfileScreen.h"

#include "franchise/leagues/FranchiseLoader.h"

#include "ui/gestures/GestureManager.h"
#include "ui/popup/PopUpWindowBase.h"
#include "ui/toast/ToastManager.h"

#include "engine/app/Application.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/signin/AuthenticationManager.h"

namespace trelm {

namespace {

void BringWindowToFront()
{
    if (engine::Application::Exists())
        engine::Application::Get().BringToFront();
}

} // namespace

void UIManager::Awake()
{
    if (GameManager* game = GameManager::Instance())
        game->SetUIManager(this);
    for (QQuickItem* screen : inactiveScreens()) {
        if (screen)
            screen->setVisible(false);
    }
    for (QQuickItem* screen : activeScreens()) {
        if (screen)
            screen->setVisible(true);
    }
}

void UIManager::Start()
{
    // Nobody is signed in until the sign-in says otherwise.
    const NetworkManager* network = NetworkManager::Instance();
    const bool isSignedIn = network && network->IsLoggedIn();
    // What a sign-in that failed before the menu was there wanted told is not told.
    if (!isSignedIn)
        s_toldOnceSignedIn.clear();
    SetLogin(!isSignedIn);
    // Signed in shows at once; "Login Successful" waits for the data that the sign-in asks for at start, which may
    // still fail and sign the player out, so that one failed sign-in never shows both toasts.
    AuthenticationManager::LoginStateChanged.Add(this, [this](bool success) {
        engine::jobs::Enqueue(this, [this, success] {
            if (success) {
                // A change of persona or a sign-in again after an expiry ends a run for a player already signed in.
                m_isFreshSignIn = !m_isSignedIn;
                return ApplyLoginLook(false, false);
            }
            s_toldOnceSignedIn.clear();
            SetLogin(true);
        });
    });
    NetworkManager::SignInCompleted.Add(this, [this] { engine::jobs::Enqueue(this, [this] { OnSignInCompleted(); }); });
    // A sign-in whose data was all in before the menu was there, as for a persona chosen over the splash, is told
    // now.
    if (const GameManager* game = GameManager::Instance(); isSignedIn && game && game->IsSignInCompleted())
        engine::jobs::Enqueue(this, [this] { OnSignInCompleted(); });
    AuthenticationManager::PersonaDataAvailable.Add(this, &UIManager::OnClick_PersonaSelectionBtn);
    // The sign-in page in the browser has handed back, whatever its outcome: the player continues in the app's window,
    // not the browser's.
    AuthenticationManager::LoginStateChanged.Add(this, [](bool) { BringWindowToFront(); });
    AuthenticationManager::PersonaDataAvailable.Add(this, &BringWindowToFront);
    if (NetworkManager* manager = NetworkManager::Instance())
        manager->ShowPersonaIfNotSelected();
    NetworkManager::OnSessionExpired.Add(this, &UIManager::OnSessionExpired);
    SwitchMenuScreens(MenuActions::HomeScreen, true);
    ShowHomeTitle();
}

void UIManager::ShowHomeTitle()
{
    topBarDisplay()->UpdateTitle({}, false);
}

void UIManager::ToggleTopBarDisplay(bool state)
{
    if (topBarDisplay()->isVisible() != state)
        topBarDisplay()->setVisible(state);
}

void UIManager::OnEnable()
{
    if (GestureManager* gestures = GestureManager::Instance()) {
        gestures->OnDragGesture.Add(this, &UIManager::OnDrag);
        gestures->OnSwipe.Add(this, &UIManager::OnSwipe);
    }
}

void UIManager::OnDisable()
{
    if (GestureManager* gestures = GestureManager::Instance()) {
        gestures->OnDragGesture.Remove(this, &UIManager::OnDrag);
        gestures->OnSwipe.Remove(this, &UIManager::OnSwipe);
    }
}

void UIManager::SwitchMenuScreens(MenuActions action, bool state, const StateAdditionalData& /*data*/)
{
    switch (action) {
    case MenuActions::HomeScreen:
        homeScreen()->setVisible(state);
        break;
    case MenuActions::ProfileScreen:
        ShowProfile(state);
        break;
    case MenuActions::ManageFranchise:
        if (state) {
            if (!m_franchise.Make(franchiseSlot(), franchiseView()) && franchiseLoader())
                franchiseLoader()->setVisible(true);
        } else {
            m_franchise.Release(engine::OnDemandItem::Files::Forget);
        }
        break;
    case MenuActions::Korbit:
        ShowCardTeam(state);
        break;
    }
    // While signed in, the profile button shows on the home screen only.
    if (state && m_isSignedIn)
        topBarDisplay()->ToggleProfileButton(action == MenuActions::HomeScreen);
}

void UIManager::ShowProfile(bool state)
{
    if (!state) {
        // It goes once its slide out has hidden it; shown again before that, it is kept.
        if (auto* profile = qobject_cast<ProfileScreen*>(profileScreen()))
            profile->ToggleScreen(false);
        return;
    }
    if (m_profile.Make(profileSlot(), profileView())) {
        QQuickItem* made = profileScreen();
        connect(made, &QQuickItem::visibleChanged, this, [this, made] {
            if (!made->isVisible() && made == profileScreen())
                m_profile.Release(engine::OnDemandItem::Files::Forget);
        });
    }
    if (auto* profile = qobject_cast<ProfileScreen*>(profileScreen()))
        profile->ToggleScreen(true);
}

void UIManager::ShowCardTeam(bool state)
{
    if (!state) {
        m_cardTeam.Release(engine::OnDemandItem::Files::Forget);
        return;
    }
    if (!m_cardTeam.Make(cardTeamSlot(), cardTeamView()))
        return;
    WireCardTeamTabs();
    SetBottomNavigationBarVisibility(m_isBottomBarShown);
}

trelm::FranchiseLoader* UIManager::GetFranchiseLoader() const
{
    return qobject_cast<trelm::FranchiseLoader*>(franchiseLoader());
}

void UIManager::AnimateHomeScreenTuples()
{
    m_isMenuShown = true;
    if (auto* home = qobject_cast<HomeScreen*>(homeScreen()))
        home->AnimateHomeScreenTuples();
}

void UIManager::ToggleRaycaster(bool state)
{
    m_isInputBlocked = !state;
    engine::input::SetEnabled(state);
}

void UIManager::SetLogin(bool loggedOut)
{
    // The sign-in reports the end of each of its runs, a change of persona included: a player who was signed in
    // already has not signed in again.
    if (!loggedOut && m_isSignedIn && m_isLookApplied)
        return;
    // Only a player who was signed in is told of a sign-out: a sign-in that failed or was given up says why itself.
    ApplyLoginLook(loggedOut, !loggedOut || m_isSignedIn);
    if (loggedOut) {
        if (GameManager* game = GameManager::Instance())
            game->ExitToRoot(GameManager::EExitToRootOption::None);
    }
}

void UIManager::OnClick_PersonaSelectionBtn()
{
    if (GameManager* game = GameManager::Instance())
        game->HideLoadingScreen();
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<PersonaPopupData>("L_lets_go_CTA"));
}

void UIManager::OnSessionExpired()
{
    engine::log::Info("[UIManager] Session expired, go to main menu if not present and try auto login");
    if (GameManager* game = GameManager::Instance())
        game->ExitToRoot(GameManager::EExitToRootOption::SessionFailure);
    // Nobody has signed in again yet, so this look comes without "Login Successful".
    ApplyLoginLook(false, false);
    // A new sign-in under the busy overlay that the expiry put up, once the root is back.
    engine::jobs::Enqueue(this, [] {
        if (NetworkManager* network = NetworkManager::Instance())
            network->PerformManualLogin();
    });
}

void UIManager::OnSignInCompleted()
{
    if (ToastManager* toasts = ToastManager::Instance(); toasts && !s_toldOnceSignedIn.isEmpty())
        toasts->ShowToast(s_toldOnceSignedIn, ToastType::Success);
    s_toldOnceSignedIn.clear();
    ApplyLoginLook(false, m_isFreshSignIn);
    m_isFreshSignIn = false;
}

void UIManager::ApplyLoginLook(bool loggedOut, bool announce)
{
    m_isSignedIn = !loggedOut;
    m_isLookApplied = true;
    if (auto* home = qobject_cast<HomeScreen*>(homeScreen()))
        home->SetLoginButtonActive(loggedOut);
    // As for every menu screen, the profile button shows on home only; the root comes back with it.
    const GameManager* game = GameManager::Instance();
    const EStateKey shown = game ? game->CurrentStateKey() : EStateKey::None;
    topBarDisplay()->ToggleProfileButton(m_isSignedIn && (shown == EStateKey::None || shown == EStateKey::Menu));
    if (!announce || !m_isMenuShown)
        return;
    if (ToastManager* toasts = ToastManager::Instance())
        toasts->ShowToast(loggedOut ? "You are logged out" : "Login Successful", ToastType::Success);
}

void UIManager::OnDrag(const DragGestureData& dragData)
{
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->currentActivePopup()) {
        popups->currentActivePopup()->OnDragHandler(dragData);
        return;
    }
    if (GameManager* game = GameManager::Instance(); game && game->CurrentState())
        game->CurrentState()->OnDragHandler(dragData);
}

void UIManager::OnSwipe(const SwipeGestureData& gestureData)
{
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->currentActivePopup()) {
        popups->currentActivePopup()->OnSwipeHandler(gestureData);
        return;
    }
    if (GameManager* game = GameManager::Instance(); game && game->CurrentState())
        game->CurrentState()->OnSwipeHandler(gestureData);
}

UIManager* MenuUi()
{
    GameManager* game = GameManager::Instance();
    return game ? game->GetUIManager() : nullptr;
}

} // namespace trelm

#pragma once

#include "cardteam/wallet/WalletDisplay.h"
#include "engine/scene/Component.h"
#include "shell/EStateKey.h"
#include "shell/ScreenPanels.h"
#include "shell/utility/GridFitting.h"
#include "ui/bars/TopBarDisplay.h"

namespace trelm {

class FranchiseLoader;
class CardTeamScreens;
struct DragGestureData;
struct SwipeGestureData;

/// The root of the menu scene. It holds the screens for the states, follows the sign-in, routes gestures and is the
/// app's switch for user input.
class UIManager : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::TopBarDisplay, topBarDisplay)
    /// The card-team wallet in the top bar.
    SCENE_REF(trelm::WalletDisplay, walletDisplay)
    SCENE_REF(QQuickItem, homeScreen)
    /// The profile screen, once the menu scene has one.
    SCENE_OPTIONAL_REF(QQuickItem, profileScreen)
    /// The franchise screens: the league list and the open league, once the menu scene has them.
    SCENE_OPTIONAL_REF(QQuickItem, franchiseLoader)
    /// The card-team mode's screens, once the menu scene has them.
    SCENE_OPTIONAL_REF(QQuickItem, cardTeamScreens)
    SCENE_LIST(QQuickItem, inactiveScreens)
    SCENE_LIST(QQuickItem, activeScreens)

public:
    /// Cells in a row of a card grid.
    static constexpr int currentElementCount = Utility::kCardsPerRow;

    void SwitchMenuScreens(MenuActions action, bool state, const StateAdditionalData& data = {});
    void AnimateHomeScreenTuples();
    /// The league list screen, null when the scene has none.
    trelm::FranchiseLoader* GetFranchiseLoader() const;
    /// The home logo in place of a title, and no back button.
    void ShowHomeTitle();
    void ToggleTopBarDisplay(bool state);

    /// Switches all user input on or off.
    void ToggleRaycaster(bool state);
    bool IsInputBlocked() const { return m_isInputBlocked; }

    /// The signed-in or signed-out look; signing out also returns to the root. Once the menu is up it says so.
    void SetLogin(bool loggedOut);
    /// A success toast for the sign-in under way, shown with "Login Successful" once its data is in; forgotten when
    /// the sign-in fails.
    void TellOnceSignedIn(const QString& message) { m_toldOnceSignedIn = message; }
    /// The persona choice, over whatever the busy overlay was covering.
    void OnClick_PersonaSelectionBtn();
    /// An expired session: back to the root with the signed-in look, which a new sign-in is about to earn.
    void OnSessionExpired();

    // The card-team mode.
    CardTeamScreens* CardTeam() const;
    /// Turns a card-team panel on or off for a state.
    void SwitchBottomScreen(BottomActions actions, bool state, const StateAdditionalData& data, bool isEnterState);
    /// Opens the filter sheet of that list state over the hidden tab screen; any other key only hides the tab screen.
    void ShowFilterUI(EStateKey stateKey);
    /// Closes the sheet of that filter state and shows the tab screen again.
    void HideFilterUI(EStateKey eStateKey);
    void SetBottomNavigationBarVisibility(bool visibility);
    /// While a card's detail shows, the tab bar and the tab's screen are hidden.
    void SetPlayerDetailVisibility(bool visibility, EStateKey key);
    void ToggleCurrentKorbitScreen(bool state);
    /// Highlights a tab without running its action.
    void NavigateCardTeamTabs(int screenIndex);

    /// To the top popup, else to the active screen state.
    void OnDrag(const DragGestureData& dragData);
    void OnSwipe(const SwipeGestureData& gestureData);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLoginLook(bool loggedOut, bool announce);
    void OnSignInCompleted();
    void WireCardTeamTabs();
    /// Holds the busy overlay until the chemistry data are in, then opens the player-detail panel.
    engine::Routine ShowPlayerDetailWhenChemistryIsIn();
    /// Ends that wait, and its overlay, without opening anything.
    void CancelPlayerDetailWait();

    bool m_isInputBlocked = false;
    /// As the last sign-in result left it.
    bool m_isSignedIn = false;
    bool m_isLookApplied = false;
    QString m_toldOnceSignedIn;
    /// The sign-in that is completing began with nobody signed in: it alone is welcomed.
    bool m_isFreshSignIn = false;
    /// Set when the start-up hands over to the menu; toasts about the sign-in wait for it.
    bool m_isMenuShown = false;
    /// The player detail waiting for the chemistry data; leaving the detail stops it.
    engine::RoutineHandle m_playerDetailWait;
};

/// The menu scene's UI manager; null until that scene has loaded, which only the root state can see.
UIManager* MenuUi();

} // namespace trelm

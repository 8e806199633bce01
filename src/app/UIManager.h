#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/OnDemandItem.h"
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
    SCENE_REF(QQuickItem, homeScreen)
    /// Where the profile screen, the franchise screens and the card-team mode go, and the files they are made from:
    /// each is made when first shown and let go once hidden, so that the menu holds only what it shows.
    SCENE_OPTIONAL_REF(QQuickItem, profileSlot)
    SCENE_VALUE(QString, profileView)
    SCENE_OPTIONAL_REF(QQuickItem, franchiseSlot)
    SCENE_VALUE(QString, franchiseView)
    SCENE_OPTIONAL_REF(QQuickItem, cardTeamSlot)
    SCENE_VALUE(QString, cardTeamView)
    SCENE_LIST(QQuickItem, inactiveScreens)
    SCENE_LIST(QQuickItem, activeScreens)

public:
    /// Cells in a row of a card grid.
    static constexpr int currentElementCount = Utility::kCardsPerRow;

    void SwitchMenuScreens(MenuActions action, bool state, const StateAdditionalData& data = {});
    void AnimateHomeScreenTuples();
    /// The league list screen, null while the franchise screens are not shown.
    trelm::FranchiseLoader* GetFranchiseLoader() const;
    /// The profile screen, null while it is not shown.
    QQuickItem* profileScreen() const { return m_profile.Item(); }
    /// The franchise screens: the league list and the open league, null while they are not shown.
    QQuickItem* franchiseLoader() const { return m_franchise.Item(); }
    /// The card-team mode's screens, null while the mode is not entered.
    QQuickItem* cardTeamScreens() const { return m_cardTeam.Item(); }
    /// The home logo in place of a title, and no back button.
    void ShowHomeTitle();
    void ToggleTopBarDisplay(bool state);

    /// Switches all user input on or off.
    void ToggleRaycaster(bool state);
    bool IsInputBlocked() const { return m_isInputBlocked; }

    /// The signed-in or signed-out look; signing out also returns to the root. Once the menu is up it says so.
    void SetLogin(bool loggedOut);
    /// A success toast for the sign-in under way, shown with "Login Successful" once its data is in; forgotten when
    /// the sign-in fails. Kept from before the menu is there, as for a persona chosen over the splash.
    static void TellOnceSignedIn(const QString& message) { s_toldOnceSignedIn = message; }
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
    void ShowProfile(bool state);
    /// Makes the mode's screens on entry, with the tab bar as the states last asked for it; lets them go on exit.
    void ShowCardTeam(bool state);
    /// Holds the busy overlay until the chemistry data are in, then opens the player-detail panel.
    engine::Routine ShowPlayerDetailWhenChemistryIsIn();
    /// Ends that wait, and its overlay, without opening anything.
    void CancelPlayerDetailWait();

    bool m_isInputBlocked = false;
    /// As the last sign-in result left it.
    bool m_isSignedIn = false;
    bool m_isLookApplied = false;
    static inline QString s_toldOnceSignedIn;
    /// The sign-in that is completing began with nobody signed in: it alone is welcomed.
    bool m_isFreshSignIn = false;
    /// Set when the start-up hands over to the menu; toasts about the sign-in wait for it.
    bool m_isMenuShown = false;
    /// The player detail waiting for the chemistry data; leaving the detail stops it.
    engine::RoutineHandle m_playerDetailWait;
    engine::OnDemandItem m_profile;
    engine::OnDemandItem m_franchise;
    engine::OnDemandItem m_cardTeam;
    /// The card-team tab bar as the states last set it, also while the mode's screens are being made.
    bool m_isBottomBarShown = false;
};

/// The menu scene's UI manager; null until that scene has loaded, which only the root state can see.
UIManager* MenuUi();

} // namespace trelm

#pragma once

#include "app/navigation/EStateKey.h"
#include "engine/scene/Component.h"

Q_MOC_INCLUDE("app/screens/HomeScreen.h")
Q_MOC_INCLUDE("app/screens/ProfileScreen.h")
Q_MOC_INCLUDE("ui/bars/TopBarDisplay.h")

namespace trelm {

class HomeScreen;
class ProfileScreen;
class TopBarDisplay;

/// The menu-level screens.
NAMED_ENUM(MenuActions, HomeScreen, Korbit, ManageFranchise, ProfileScreen);

/// The root of the menu scene. It holds the screens for the states, follows the sign-in and routes gestures.
class UIManager : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::TopBarDisplay, topBarDisplay)
    SCENE_REF(trelm::HomeScreen, homeScreen)
    SCENE_REF(trelm::ProfileScreen, profileScreen)
    SCENE_LIST(QQuickItem, inactiveScreens)
    SCENE_LIST(QQuickItem, activeScreens)

public:
    /// Cells in a row of a card grid.
    static constexpr int currentElementCount = 3;

    void SwitchMenuScreens(MenuActions action, bool state, const StateAdditionalData& data = {});
    void ToggleTopBarDisplay(bool state);
    void AnimateHomeScreenTuples();

    /// Switches all user input on or off.
    void ToggleRaycaster(bool state);
    bool IsInputBlocked() const { return m_isInputBlocked; }

    void SetLogin(bool loggedOut);
    void OnClick_PersonaSelectionBtn();

    /// Keeps the busy overlay up until the card-team data that is fetched after a sign-in has arrived, asking again
    /// for what went missing, and then runs the action. An exit to the root ends the wait.
    void WaitForStartUpData(std::function<bool()> hasArrived, std::function<void()> action);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetupLoginAndPersona();
    void ApplyLoginLook(bool loggedOut);
    void HandleSessionExpired();

    QObject m_startUpWaits;
    bool m_isInputBlocked = false;
};

} // namespace trelm

#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace trelm {

/// The menu's main page: the card-team, franchise and news tiles, and the sign-in button while nobody is signed in.
/// A tile of a mode that the remote configuration has switched off is grey and does not react.
class HomeScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, korbitBtn)
    SCENE_REF(engine::Button, manageFranchiseBtn)
    SCENE_REF(engine::Button, getLatestBtn)
    SCENE_REF(engine::Button, loginBtn)
    /// Whom the player plays as, shown while signed in; a tap offers the account's other personas.
    SCENE_REF(engine::Button, personaSelectionBtn)
    SCENE_REF(engine::Label, personaNameText)
    SCENE_REF(engine::Picture, personaIcon)
    /// The tiles, in the order in which they slide in.
    SCENE_LIST(QQuickItem, tiles)
    SCENE_VALUE(double, animationSpeed, 1)
    SCENE_VALUE(double, tileAnimationDelay, 0.5)
    /// Room below the tiles, which the sign-in button takes while it shows.
    SCENE_STATE(double, bottomPadding, SetBottomPadding, 30)

public:
    using Component::Component;

    void AnimateHomeScreenTuples();
    void SetLoginButtonActive(bool isActive);

    void OnClick_EnterDRAV();
    void OnClick_FranchiseScreen();
    void OnClick_GetNewsScreen();
    void OnClick_PersonaSelectionBtn();
    /// Fetches the player's leagues and enters the franchise mode with them.
    void GetMyLeagues();

protected:
    void Start() override;

private:
    /// Greys the tile of each mode that the remote configuration switches off.
    void ApplyFeatureSwitches();
    /// Shows the selected persona on its button, or hides the button while there is none.
    void ShowPersona(bool isSignedIn);
    engine::Routine EnterWhenDataIsIn();
};

} // namespace trelm

#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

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
    SCENE_OPTIONAL_REF(engine::Button, personaSelectionBtn)
    /// The tiles, in the order in which they slide in.
    SCENE_LIST(QQuickItem, tiles)
    SCENE_VALUE(double, animationSpeed, 1)
    SCENE_VALUE(double, tileAnimationDelay, 0.5)
    /// Room below the tiles, which the sign-in button takes while it shows.
    SCENE_STATE(double, bottomPadding, SetBottomPadding, 30)
    /// The maker's web site, whose news page the news tile opens.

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
    engine::Routine EnterWhenDataIsIn();
};

} // namespace trelm

#pragma once

#include "shell/BaseState.h"
#include "shell/ScreenPanels.h"

#include <QString>

namespace trelm {

/// The base of the card-team mode's states: what each of them does with the mode's screens, its title and the
/// navigation, so that a state says only which screen it shows and when.
class CardTeamState : public BaseState {
public:
    using BaseState::BaseState;

protected:
    /// The mode's own title.
    static constexpr const char* kTitle = "L_korbit_CTA";

    static void SwitchState(EStateKey key, const StateAdditionalData& data);
    /// The title with a back button that shows home (`home`) or a back arrow.
    static void ShowTitle(const QString& key, bool home);
    static void SwitchBottomScreen(BottomActions panel, bool state, const StateAdditionalData& data, bool isEnterState);
    static void ShowBottomBar(bool visible);
};

/// A state that shows one of the mode's screens: shown, with its title, on entry and on every return to it, and
/// hidden when paused and when left.
class CardTeamScreenState : public CardTeamState {
public:
    using CardTeamState::CardTeamState;
    void OnEnter(const StateAdditionalData& data) final;
    void OnResume() final;
    void OnPause() final;
    void OnExit() final;

protected:
    /// Shows the screen and sets the title; on a return, `data` is the entry data kept.
    virtual void Show(bool isEnterState, const StateAdditionalData& data) = 0;
    /// Hides the screen when the state pauses, or when it is left (`isExit`).
    virtual void Hide(bool isExit) = 0;
};

/// A tab of the mode (the binder, the sets, the packs), which opens its list at once with the same entry data.
class CardTeamTabState : public CardTeamState {
public:
    using CardTeamState::CardTeamState;
    void OnEnter(const StateAdditionalData& data) override;
};

} // namespace trelm

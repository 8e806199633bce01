#pragma once

#include "shell/BaseState.h"

namespace trelm {

/// The root of the chain: it loads the menu scene and stands for the home screen.
class MenuState : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnter(const StateAdditionalData& data) override;
    void OnResume() override;
    void OnPause() override;
    void OnExit() override;
};

/// The profile screen, above the root.
class ProfileScreenState : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnter(const StateAdditionalData& data) override;
    void OnResume() override;
    void OnPause() override;
    void OnExit() override;
};

} // namespace trelm

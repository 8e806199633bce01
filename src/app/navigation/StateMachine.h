#pragma once

#include "shell/BaseState.h"

#include <functional>
#include <vector>

namespace trelm {

/// The chain of screen states, from the menu at its root to the active one. Screens ask `GameManager` to change it.
class StateMachine {
public:
    /// Gives null for a key that has no state.
    using Factory = std::function<std::unique_ptr<BaseState>(EStateKey)>;

    explicit StateMachine(Factory factory) : m_factory(std::move(factory)) {}

    /// The first request makes the root, whatever its key; one for the active key only resumes that state.
    void SwitchState(EStateKey key, const StateAdditionalData& data);
    void AddBranch(EStateKey childKey, const StateAdditionalData& data);
    /// Exits states until the active one's return key, or the root, is reached.
    void GoToBackState();
    void ExitToParent();
    void ExitToRoot();
    void UpdateActiveBackState(EStateKey backStateKey);
    void Tick();

    BaseState* CurrentState() const { return m_chain.empty() ? nullptr : m_chain.back().get(); }
    /// The active state's parent.
    BaseState* LastState() const { return m_chain.size() < 2 ? nullptr : m_chain[m_chain.size() - 2].get(); }
    EStateKey CurrentStateKey() const { return CurrentState() ? CurrentState()->Key() : EStateKey::None; }
    EStateKey LastStateKey() const { return LastState() ? LastState()->Key() : EStateKey::None; }

private:
    void ExitActive();
    void UnwindTo(EStateKey key);

    Factory m_factory;
    std::vector<std::unique_ptr<BaseState>> m_chain;
};

/// The app's states, by key.
std::unique_ptr<BaseState> CreateState(EStateKey key);

} // namespace trelm

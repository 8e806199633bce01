/*
 * Keeps the screen states as a stack whose last element is active. Going deeper pauses the active
 * state and enters a child above it; going back exits states from the top and resumes the one
 * uncovered. No way back removes the root, since unwinding stops at a chain of one.
 */
#include "app/navigation/StateMachine.h"

#include "engine/core/Log.h"

namespace trelm {

void StateMachine::SwitchState(EStateKey key, const StateAdditionalData& data)
{
    if (BaseState* active = CurrentState(); active && active->Key() == key) {
        active->OnResume();
        return;
    }
    if (!m_chain.empty()) {
        AddBranch(key, data);
        return;
    }
    // The chain always starts at the menu, whatever was asked for first.
    std::unique_ptr<BaseState> root = m_factory(EStateKey::Menu);
    if (!root)
        return;
    m_chain.push_back(std::move(root));
    m_chain.back()->OnEnter(data);
}

void StateMachine::AddBranch(EStateKey childKey, const StateAdditionalData& data)
{
    // Made before the active state is paused, so a key without a state leaves the current screen
    // running.
    std::unique_ptr<BaseState> child = m_factory(childKey);
    if (!child) {
        engine::log::Warning("StateFactory: No factory found for state key {0}", engine::EnumName(childKey));
        return;
    }
    if (BaseState* active = CurrentState())
        active->OnPause();
    // Pushed before OnEnter, so a state that asks for a child while it is being entered is already
    // that child's parent.
    m_chain.push_back(std::move(child));
    m_chain.back()->OnEnter(data);
}

void StateMachine::GoToBackState()
{
    if (m_chain.empty()) {
        engine::log::Warning("No active state to go back from.");
        return;
    }
    const EStateKey returnKey = CurrentState()->additionalData.Key;
    if (returnKey == EStateKey::None) {
        ExitToParent();
        return;
    }
    // With Menu, A, B, C and a return key of A, C and B exit and A resumes; a key found nowhere
    // unwinds to the root.
    UnwindTo(returnKey);
    CurrentState()->OnResume();
}

void StateMachine::ExitToParent()
{
    if (m_chain.size() < 2) {
        engine::log::Warning("No parent to exit to (already at root).");
        return;
    }
    ExitActive();
    CurrentState()->OnResume();
}

void StateMachine::ExitToRoot()
{
    if (m_chain.empty()) {
        SwitchState(EStateKey::Menu, {});
        return;
    }
    UnwindTo(EStateKey::None);
    CurrentState()->OnResume();
}

void StateMachine::UpdateActiveBackState(EStateKey backStateKey)
{
    if (BaseState* active = CurrentState())
        active->additionalData.Key = backStateKey;
}

void StateMachine::Tick()
{
    if (BaseState* active = CurrentState())
        active->Tick();
}

void StateMachine::ExitActive()
{
    // The state leaves the chain before it is dropped, so that what its exit asks for sees its parent as active.
    std::unique_ptr<BaseState> leaving = std::move(m_chain.back());
    m_chain.pop_back();
    leaving->OnExit();
}

void StateMachine::UnwindTo(EStateKey key)
{
    while (m_chain.size() > 1 && CurrentState()->Key() != key)
        ExitActive();
}

} // namespace trelm

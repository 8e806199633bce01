#include "shell/BaseState.h"

#include "shell/ShellHooks.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace trelm {

void BaseState::OnEnter(const StateAdditionalData& data)
{
    additionalData = data;
    lastStateChangeTime = engine::clock::UtcNow();
    CallShell(Hooks().pageOpened);
    engine::log::Info("##State Machine Entering State: {0} at backState {1}", engine::EnumName(m_key),
                      engine::EnumName(data.Key));
}

void BaseState::OnPause()
{
    engine::log::Info("##State Machine Pausing State: {0}", engine::EnumName(m_key));
}

void BaseState::OnResume()
{
    lastStateChangeTime = engine::clock::UtcNow();
}

} // namespace trelm

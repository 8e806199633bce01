/*
 * Gives the card-team states their shared helpers and turns the four state events into two calls.
 * CardTeamScreenState maps entry and resume to Show, and pause and exit to Hide, with a flag that
 * tells the two cases apart. CardTeamTabState shows nothing itself and moves straight on to its
 * list.
 */
#include "cardteam/states/CardTeamState.h"

#include "cardteam/shell/CardTeamShell.h"
#include "shell/ShellHooks.h"
#include "ui/bars/TopBarDisplay.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace trelm {

void CardTeamState::SwitchState(EStateKey key, const StateAdditionalData& data)
{
    cardteam::SwitchState(key, data);
}

void CardTeamState::ShowTitle(const QString& key, bool home)
{
    if (TopBarDisplay* bar = cardteam::TopBar())
        bar->UpdateTitle(key, true, home);
}

void CardTeamState::SwitchBottomScreen(BottomActions panel, bool state, const StateAdditionalData& data,
                                       bool isEnterState)
{
    CallShell(Hooks().switchBottomScreen, panel, state, data, isEnterState);
}

void CardTeamState::ShowBottomBar(bool visible)
{
    CallShell(Hooks().setBottomNavigationBarVisibility, visible);
}

void CardTeamScreenState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    Show(true, data);
}

void CardTeamScreenState::OnResume()
{
    BaseState::OnResume();
    // A resume brings no data of its own, so the data kept from the entry is passed.
    Show(false, additionalData);
}

void CardTeamScreenState::OnPause()
{
    BaseState::OnPause();
    Hide(false);
}

void CardTeamScreenState::OnExit()
{
    Hide(true);
}

void CardTeamTabState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    // Each tab and the list that it opens.
    constexpr std::pair<EStateKey, EStateKey> kLists[] = {{EStateKey::Binder, EStateKey::BinderBrowse},
                                                          {EStateKey::Sets, EStateKey::SetsBrowse},
                                                          {EStateKey::Packs, EStateKey::PacksBrowse}};
    // Searches by the first key of each pair: a state made for Sets finds the second row and opens
    // SetsBrowse. A key in no row gives the end of the table and is only logged.
    const auto* list = std::ranges::find(kLists, Key(), &std::pair<EStateKey, EStateKey>::first);
    if (list != std::end(kLists))
        SwitchState(list->second, data);
    else
        engine::log::Error("##State Machine {0} is no tab of the card team.", int(Key()));
}

} // namespace trelm

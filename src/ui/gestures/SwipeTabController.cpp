/*
 * Turns a sideways swipe into a click on the neighbouring shown tab. The current index moves only
 * when the screen answers through onManualTabSwitch, so a click that leads to no switch leaves it
 * as it was.
 */
#include "SwipeTabController.h"

#include "PointerHit.h"

#include <QtQuick/private/qquickitem_p.h>

namespace trelm {

void SwipeTabController::BuildActiveTabButtons()
{
    m_activeTabButtons.clear();
    for (NimbButtonHandler* tab : tabButtons()) {
        // Shown in its own right: a tab of a screen that is itself hidden still counts.
        if (tab && tab->NimbButton() && QQuickItemPrivate::get(tab->NimbButton())->explicitVisible)
            m_activeTabButtons.append(tab);
    }
    m_currentTabIndex = 0;
    // Removed first, so that building the list a second time does not leave two handlers.
    onManualTabSwitch.Remove(this);
    onManualTabSwitch.Add(this, [this](NimbButtonHandler* button) { OnTabSwitched(button); });
}

void SwipeTabController::OnExitScreen()
{
    onManualTabSwitch.Remove(this);
}

void SwipeTabController::OnSwipeHandler(const SwipeGestureData& gesture)
{
    if (!CanUse() || m_activeTabButtons.size() < 2)
        return;
    if (swipeRect() && !PointerHits(swipeRect(), gesture.start))
        return;
    int step = 0;
    if (gesture.direction == SwipeDirection::Left)
        step = 1;
    else if (gesture.direction == SwipeDirection::Right)
        step = -1;
    else
        return;
    // Held at both ends: on the first tab a right swipe gives -1, clamped to 0, and nothing is
    // clicked.
    const int next = std::clamp(m_currentTabIndex + step, 0, int(m_activeTabButtons.size()) - 1);
    if (next == m_currentTabIndex)
        return;
    if (engine::Button* button = m_activeTabButtons[next]->NimbButton())
        button->Click(); // the whole click path, lock and all
}

void SwipeTabController::OnTabSwitched(NimbButtonHandler* button)
{
    // A tab outside the shown ones gives -1 and changes nothing.
    const int index = int(m_activeTabButtons.indexOf(button));
    if (index < 0)
        return;
    m_currentTabIndex = index;
    // With four tabs, index 1 scrolls the strip to 1/3; a lone tab would divide by zero.
    if (topScrollbar() && m_activeTabButtons.size() > 1)
        topScrollbar()->SetHorizontalNormalizedPosition(double(index) / double(m_activeTabButtons.size() - 1));
}

} // namespace trelm

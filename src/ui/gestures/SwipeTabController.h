#pragma once

#include "BaseGesture.h"

#include "ui/buttons/NimbButtonHandler.h"

#include "engine/widgets/ScrollView.h"

namespace trelm {

/// Turns a sideways swipe into a tap on the neighbouring tab, and keeps the tab strip scrolled to the current tab.
/// The screen switches the content and says which tab is now current.
class SwipeTabController : public BaseGesture {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(trelm::NimbButtonHandler, tabButtons)
    SCENE_OPTIONAL_REF(engine::ScrollView, topScrollbar)
    /// Swipes count only when they start inside it.
    SCENE_OPTIONAL_REF(QQuickItem, swipeRect)

public:
    using BaseGesture::BaseGesture;

    /// Raised by the screen with the tab's button once it has switched to that tab.
    engine::Event<NimbButtonHandler*> onManualTabSwitch;

    void Init() { BuildActiveTabButtons(); }
    /// The tabs that are shown now, in strip order; the first is current.
    void BuildActiveTabButtons();
    void OnExitScreen();
    void OnSwipeHandler(const SwipeGestureData& gesture) override;

    const QList<NimbButtonHandler*>& ActiveTabButtons() const { return m_activeTabButtons; }
    int CurrentTabIndex() const { return m_currentTabIndex; }

private:
    void OnTabSwitched(NimbButtonHandler* button);

    QList<NimbButtonHandler*> m_activeTabButtons;
    int m_currentTabIndex = 0;
};

} // namespace trelm

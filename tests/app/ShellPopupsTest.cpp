/*
 * Tests popups and toasts from the user's side: taps, drags and sign-in changes go in, and the
 * tests watch which window reacts, when its close action runs and what is left on the screen.
 * Windows are held in QPointers where a test must see that they were deleted and not just hidden.
 * The waits let windows arrive or leave before the next step.
 */
#include "AppTest.h"

#include "app/UIManager.h"
#include "app/popups/ConsentPopup.h"

#include "ui/toast/ToastManager.h"

#include <QPointer>

namespace {

class ShellPopupsTest : public AppTest {};

TEST_F(ShellPopupsTest, ClosingTheConsentPopupRunsItsActionOnceBeforeItLeaves)
{
    int closes = 0;
    bool wasOnScreen = false;
    auto request = std::make_shared<trelm::ConsentPopupData>();
    // Declared before the action that captures it by reference and filled only when the popup
    // opens. That works because the action runs later, on closing.
    QPointer<trelm::PopUpWindowBase> window;
    request->closeAction = [&] {
        ++closes;
        // True only if the action runs while the window is still up and has not begun to close.
        wasOnScreen = window && window->isVisible() && !window->isClosing();
    };
    window = popups->OpenPopUp(request);
    driver->Wait(0.6);
    ShotBoth("consent");

    driver->Tap("userAgreementButton"); // no sign-in manager yet: nothing happens
    driver->Tap("privacyButton");
    EXPECT_TRUE(popups->IsSelectedPopupOpened(trelm::EPopupType::ConsentPopup));
    EXPECT_EQ(closes, 0);

    // The slide is stretched to 4 seconds so that the second close surely falls within it. The
    // wait of 5 seconds further down outlasts it, and the window is gone by then.
    window->setProperty("offAnimationDuration", 4);
    driver->Tap("doneButton");
    window->OnClick_Close(); // a second close while it slides away
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(wasOnScreen);
    driver->Wait(5);
    EXPECT_FALSE(window);
}

TEST_F(ShellPopupsTest, SignInToastsWaitForTheMenuAndAnExpiredSessionClaimsNoSuccess)
{
    trelm::UIManager* ui = game->GetUIManager();
    ASSERT_NE(ui, nullptr);
    const auto toasts = [] { return trelm::ToastManager::Instance()->VisibleToasts().size(); };

    ui->SetLogin(false); // during the start-up
    Frame();
    EXPECT_EQ(toasts(), 0);

    game->InitializeMenuScreen(); // the start-up hands over
    game->SwitchState(trelm::EStateKey::ProfileScreen);
    Frame();
    popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("", "A screen's question"));
    // The expiry returns to the menu and drops the open popup, but raises no toast.
    ui->OnSessionExpired();
    driver->Wait(0.5);
    EXPECT_EQ(toasts(), 0);
    EXPECT_EQ(game->CurrentStateKey(), trelm::EStateKey::Menu);
    EXPECT_FALSE(popups->IsPopupShowing()); // no popup of a screen that has gone survives

    game->SwitchState(trelm::EStateKey::ProfileScreen);
    Frame();
    ui->SetLogin(true);
    driver->Wait(0.5);
    EXPECT_TRUE(driver->Shows("\"You are logged out\""));
    EXPECT_EQ(game->CurrentStateKey(), trelm::EStateKey::Menu);
    ShotBoth("signed-out-toast");
}

/// Counts the swipes that reach it.
class SwipeCounter : public trelm::BaseGesture {
public:
    using BaseGesture::BaseGesture;
    void OnSwipeHandler(const trelm::SwipeGestureData&) override { ++swipes; }
    void OnDragHandler(const trelm::DragGestureData&) override { ++drags; }
    int swipes = 0;
    int drags = 0;
};

TEST_F(ShellPopupsTest, GesturesReachOnlyTheTopPopup)
{
    trelm::PopUpWindowBase* beneath = popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("", "Beneath"));
    trelm::PopUpWindowBase* top = popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("", "On top"));
    // Each window owns its counter, and ends it with itself.
    auto& beneathCounter = *new SwipeCounter(beneath);
    auto& topCounter = *new SwipeCounter(top);
    beneath->set_swipeTabController(&beneathCounter);
    top->set_swipeTabController(&topCounter);
    top->set_dragGesture(&topCounter);

    driver->Wait(0.6);
    // One drag to the left counts as a single swipe, while the drag handler hears of it many times
    // on the way.
    driver->Drag("\"On top\"", -500, 0);
    EXPECT_EQ(topCounter.swipes, 1);
    EXPECT_GT(topCounter.drags, 0); // the drag record goes out every frame
    EXPECT_EQ(beneathCounter.swipes, 0);

    // Saved before the close, because the counter belongs to the top window and is deleted with
    // it; reading topCounter afterwards would touch freed memory.
    const int topSwipes = topCounter.swipes;
    popups->ClosePopUp(false);
    driver->Wait(0.6);
    driver->Drag("\"Beneath\"", -500, 0);
    EXPECT_EQ(beneathCounter.swipes, 1);
    EXPECT_EQ(topSwipes, 1);
}

TEST_F(ShellPopupsTest, APopupPulledDownFarEnoughCloses)
{
    const QPointer<trelm::PopUpWindowBase> window =
        popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("", "Your pack is ready to open."));
    driver->Wait(0.6);
    // The pull goes 900 downwards. The pointer turning null shows that the window was deleted,
    // beyond merely leaving the manager's stack.
    driver->Drag("\"Your pack is ready to open.\"", 0, 900);
    driver->Wait(0.6);
    EXPECT_FALSE(window);
    EXPECT_FALSE(popups->IsPopupShowing());
}

TEST_F(ShellPopupsTest, ThePersonaChoiceHidesTheOverlay)
{
    game->ShowLoadingScreen();
    game->GetUIManager()->OnClick_PersonaSelectionBtn();
    // Checked without a wait: the overlay is hidden within the click itself.
    EXPECT_FALSE(game->loader()->isLoading);
    EXPECT_TRUE(lines.contains("[PopupManager] Opening Popup of type: PersonaSelectionPopup"));
}

} // namespace

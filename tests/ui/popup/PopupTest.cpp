/*
 * Opens popup windows from their templates on a small stack that stands in for the popup host, and
 * follows them from sliding in to being destroyed. A window never removes itself: its buttons,
 * swipes and drags ask the host to close, and the host takes the top window off the stack and
 * tells it to slide out. The tests therefore look at three things apart: how often a close was
 * asked for, which windows are on the stack, and whether the window object still exists. Most
 * steps wait for a slide to end, since a moving window is judged differently from one at rest.
 */
#include "UiTest.h"

#include "ui/buttons/NimbButtonHandler.h"
#include "ui/gestures/GestureManager.h"
#include "ui/popup/GenericFilterPopup.h"
#include "ui/popup/GenericPopup.h"
#include "ui/popup/NoInternetPopup.h"
#include "ui/popup/PopupHost.h"
#include "ui/popup/SelectionPopup.h"
#include "ui/popup/SelectionPopupTuple.h"
#include "ui/text/TextAutoScroller.h"

#include "engine/widgets/Button.h"

#include <QPointer>

namespace {

using trelm::GenericPopupData;
using trelm::PopUpWindowBase;

/// Keeps the open windows as the popup manager does: the last opened on top, closed from the top.
class WindowStack : public trelm::IPopupHost {
public:
    // Registers itself as the host that windows ask to close them. The destructor clears this
    // again, so no pointer to a dead stack is left behind.
    explicit WindowStack(QQuickItem* parent) : m_parent(parent) { trelm::SetPopupHost(this); }
    ~WindowStack() override { trelm::SetPopupHost(nullptr); }

    PopUpWindowBase* Open(const QString& view, std::shared_ptr<trelm::PopUpData> request)
    {
        auto* window = engine::Template(":/Trelm/Ui/popup/" + view).Instantiate<PopUpWindowBase>(m_parent);
        if (!window)
            throw std::runtime_error("could not open " + view.toStdString());
        // The window goes on the stack before it gets its request, because it may ask to be closed
        // while it handles that request. Pushed afterwards, it would not be found then and would
        // stay on the stack.
        windows.push_back(window);
        window->OnPopupOpen(std::move(request));
        return window;
    }

    void ClosePopUp(bool /*showNextPopup*/) override
    {
        // Counts requests, not closings: it goes up even when the stack is empty or refuses.
        ++closes;
        if (windows.isEmpty() || refuses)
            return;
        // The window leaves the stack before its closing slide begins, so the stack can be empty
        // while the window is still visible. The guarded pointer also covers a window that was
        // destroyed in the meantime.
        const QPointer<PopUpWindowBase> top = windows.takeLast();
        if (top)
            top->OnPopupClose();
    }

    // Guarded pointers turn null when a window is destroyed, so an entry has to be checked before
    // use.
    QList<QPointer<PopUpWindowBase>> windows;
    int closes = 0;
    /// As a choice that is the way on refuses: the window stays.
    bool refuses = false;

private:
    QQuickItem* m_parent;
};

class PopupTest : public UiTest {
protected:
    // The scene opens in the initialiser, as the stack needs its root for a parent; the body can
    // then look up the gesture manager in it.
    PopupTest() : stack(UiTest::Open("popup/PopupScene.qml"))
    {
        // Drags reach the top window, as the UI manager routes them.
        root->findChild<trelm::GestureManager*>("gestures")->OnDragGesture.Add(root, [this](const auto& drag) {
            // Checks both for an empty stack and for a last window that is already destroyed.
            if (!stack.windows.isEmpty() && stack.windows.last())
                stack.windows.last()->OnDragHandler(drag);
        });
    }

    /// Runs the opening or closing slide to its end.
    void Slide() { driver->Wait(0.6); }

    WindowStack stack;
};

TEST_F(PopupTest, AClosingWindowTakesNoInput)
{
    int kept = 0;
    int sold = 0;
    auto beneath = std::make_shared<GenericPopupData>("Keep the card?", "It stays in your binder.",
                                                      trelm::ButtonInfo{"Keep", [&] { ++kept; }});
    // Its button then runs the action without closing the window, so this window is still on the
    // stack at the end.
    beneath->closeOnAction = false;
    stack.Open("GenericPopupView.qml", beneath);
    Slide();
    QPointer<PopUpWindowBase> top = stack.Open(
        "GenericPopupView.qml", std::make_shared<GenericPopupData>("Quick sell", "Sell this card for 250 coins?",
                                                                   trelm::ButtonInfo{"Sell", [&] { ++sold; }}));
    Slide();
    ShotBoth("generic-popup");

    top->setProperty("offAnimationDuration", 4); // slow enough that the button has not yet moved off its place
    driver->Tap("\"Sell\"");
    EXPECT_EQ(sold, 1);
    // Stops the test if the window is gone or not closing, as the taps below would then prove
    // nothing.
    ASSERT_TRUE(top && top->isClosing());
    // While it slides away its own button does nothing, and the window beneath stays out of reach.
    driver->Tap("\"Sell\"");
    // The driver throws when it cannot reach what it is to tap, which here means that the closing
    // window still covers the one beneath.
    EXPECT_THROW(driver->Tap("\"Keep\""), driver::Failure);
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(stack.closes, 1);
    driver->Wait(4);
    // The window destroys itself only after its slide of 4 seconds.
    EXPECT_TRUE(top.isNull());

    driver->Tap("\"Keep\"");
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(stack.windows.size(), 1);
}

TEST_F(PopupTest, CloseButtonsCloseFirstAndThenRunTheirAction)
{
    QStringList journal;
    // No button is given, so both action buttons stay hidden and only the close button is left.
    auto request = std::make_shared<GenericPopupData>("Auction ended", "You were outbid.");
    request->onCloseAction = [&] { journal << "closed"; };
    request->onCloseButtonAction = [&] { journal << "close button"; };
    stack.Open("GenericPopupView.qml", request);
    Slide();
    EXPECT_FALSE(driver->Shows("button1"));
    EXPECT_FALSE(driver->Shows("button2"));

    driver->Tap("closeButton");
    // Closing is reported first, so the button's own action already runs without the window in its
    // way and could open the next one.
    EXPECT_EQ(journal, (QStringList{"closed", "close button"}));
    Slide();
    EXPECT_TRUE(stack.windows.isEmpty());
}

TEST_F(PopupTest, AWindowWithoutCloseButtonsClosesOnlyByBackOrASwipeDown)
{
    auto request = std::make_shared<GenericPopupData>("Update ready", "Restart to finish.");
    request->hideCloseBtn = true;
    PopUpWindowBase* window = stack.Open("GenericPopupView.qml", request);
    Slide();
    EXPECT_FALSE(driver->Shows("closeButton"));

    // The same handler gets both directions, and just the downward one asks to close.
    window->OnGestureComplete(trelm::SwipeDirection::Up);
    EXPECT_EQ(stack.closes, 0);
    window->OnGestureComplete(trelm::SwipeDirection::Down);
    EXPECT_EQ(stack.closes, 1);
    EXPECT_TRUE(window->isClosing());
}

TEST_F(PopupTest, ASheetDraggedDownFarEnoughClosesAndOtherwiseGlidesBack)
{
    QPointer<PopUpWindowBase> window =
        stack.Open("GenericPopupView.qml", std::make_shared<GenericPopupData>("Trade offer", "A new bid came in."));
    Slide();
    // The sheet is two parents above its title. Drags are given as shares of its height, so the
    // test holds for a sheet of another size.
    const double sheet = driver->Find("popupTitle")->parentItem()->parentItem()->height();

    // A fifth of the height is too little to close.
    driver->Drag("popupTitle", 0, sheet * 0.2);
    driver->Wait(0.5);
    EXPECT_EQ(stack.closes, 0);
    EXPECT_NEAR(window->PanelOffset(), 0, 1);

    driver->Drag("popupTitle", 0, -sheet * 0.5); // a sheet goes no higher than its place
    // There is no wait before this check, so the sheet must have been held in place during the
    // drag and not have glided back after it.
    EXPECT_NEAR(window->PanelOffset(), 0, 1);
    EXPECT_EQ(stack.closes, 0);

    // 45 percent is far enough, and the close is asked for as soon as the drag ends.
    driver->Drag("popupTitle", 0, sheet * 0.45);
    EXPECT_EQ(stack.closes, 1);
    Slide();
    EXPECT_TRUE(window.isNull());
}

TEST_F(PopupTest, ASheetThatMayNotCloseComesBackUpAfterADragDown)
{
    // The host counts the request but leaves the window open, so the sheet has to find its own way
    // back up.
    stack.refuses = true;
    QPointer<PopUpWindowBase> window =
        stack.Open("GenericPopupView.qml", std::make_shared<GenericPopupData>("Trade offer", "A new bid came in."));
    Slide();
    const double sheet = driver->Find("popupTitle")->parentItem()->parentItem()->height();
    driver->Drag("popupTitle", 0, sheet * 0.45);
    Slide();
    // Left below the screen, the window would take every tap and show nothing.
    EXPECT_EQ(stack.closes, 1);
    EXPECT_FALSE(window->isClosing());
    EXPECT_NEAR(window->PanelOffset(), 0, 1);
    EXPECT_TRUE(driver->Shows("popupTitle"));
}

TEST_F(PopupTest, ADragWhileTheSheetSlidesInLeavesItToArriveInItsPlace)
{
    QPointer<PopUpWindowBase> window =
        stack.Open("GenericPopupView.qml", std::make_shared<GenericPopupData>("Trade offer", "A new bid came in."));
    // The slide gets 0.6 seconds elsewhere, so after 0.1 the sheet is still moving.
    driver->Wait(0.1);
    ASSERT_GT(window->PanelOffset(), 1) << "the sheet is still on its way in";
    // A finger pushes it up, as the gesture tracker reports: y grows upwards.
    for (const double up : {0.0, 150.0, 300.0})
        window->OnDragHandler({.delta = {0, up}, .isDragging = true});
    // The last event no longer says that a drag is going on and so ends it at the place reached.
    window->OnDragHandler({.delta = {0, 300}});
    Slide();
    // Stopped halfway, it glided back there: below its place, the window taking taps and its buttons out of reach.
    EXPECT_NEAR(window->PanelOffset(), 0, 1);
    EXPECT_EQ(stack.closes, 0);
}

TEST_F(PopupTest, AButtonPopupHandsItsWindowToTheActionThatDecides)
{
    auto request = std::make_shared<trelm::GenericButtonPopupData>();
    request->PopupTitle = "Release player?";
    request->PopupDisc = "Tobiah Renwick leaves your roster for good.";
    request->LeftButtonText = "Release";
    QStringList journal;
    // The action gets the window and closes it itself; the right one does nothing with it, so its
    // tap leaves the popup open.
    request->leftBtnAction = [&](PopUpWindowBase* window) {
        journal << "left";
        window->OnClick_Close();
    };
    request->rightBtnAction = [&](PopUpWindowBase*) { journal << "right"; };
    QPointer<PopUpWindowBase> window = stack.Open("GenericButtonPopupView.qml", request);
    Slide();
    ShotBoth("button-popup");

    driver->Tap("\"Cancel\""); // the template's own text
    EXPECT_EQ(journal, QStringList{"right"});
    EXPECT_EQ(stack.closes, 0);
    // The first tap holds the app-wide input lock for this long, and a second tap within that time
    // would be dropped.
    driver->Wait(trelm::NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("\"Release\"");
    EXPECT_EQ(journal, (QStringList{"right", "left"}));
    EXPECT_EQ(stack.closes, 1);
    driver->Wait(0.5);
    EXPECT_TRUE(window.isNull());
}

TEST_F(PopupTest, AFilterPopupShowsOneRowANameAndReplacesThem)
{
    auto* window = qobject_cast<trelm::GenericFilterPopup*>(
        stack.Open("GenericFilterPopupView.qml", std::make_shared<trelm::PopUpData>()));
    window->SetupPopup({"Rarity", "Quarterbacks", "Harbour Herons"});
    Slide();
    driver->Expect("\"Harbour Herons\"");
    // The second call must replace the three rows and not add to them. One frame is enough, as the
    // window is already open and does not slide again.
    window->SetupPopup({"Gold", "Elite"});
    Frame();
    EXPECT_FALSE(driver->Shows("\"Quarterbacks\""));
    EXPECT_TRUE(driver->Shows("\"Elite\""));
    ShotBoth("filter-popup");
}

TEST_F(PopupTest, AnInfoPopupGivenAnotherRequestClosesAtOnce)
{
    stack.Open("InfoPopupView.qml", std::make_shared<trelm::InfoPopupData>("Trading", "Cards you list stay yours "
                                                                                      "until a bid wins them."));
    Slide();
    driver->Expect("\"Trading\"");
    ShotBoth("info-popup");
    driver->Tap("doneButton");
    Slide();
    EXPECT_TRUE(stack.windows.isEmpty());

    // This window expects InfoPopupData. Given another kind it asks to close while it is being
    // opened, so the count is 2 without any wait: one from the button above and one from here.
    stack.Open("InfoPopupView.qml", std::make_shared<GenericPopupData>("Wrong", "Kind"));
    EXPECT_EQ(stack.closes, 2);
}

TEST_F(PopupTest, RetryUnlocksAfterItsCountdown)
{
    int retries = 0;
    stack.Open("NoInternetPopupView.qml", std::make_shared<trelm::NoInternetPopupData>([&] { ++retries; }));
    Slide();
    // The seconds left are rounded up. After the slide of 0.6 seconds 5.4 are left and show as 6;
    // two seconds later 3.4 are left and show as 4.
    driver->Expect("\"Retry (6s)\"");
    EXPECT_FALSE(driver->Find("retryButton")->property("interactable").toBool());
    driver->Wait(2);
    EXPECT_TRUE(driver->Shows("\"Retry (4s)\""));
    ShotBoth("no-internet");
    // By now 6.6 seconds have passed, so the countdown is over and the button shows its plain
    // text.
    driver->Wait(4);
    driver->Expect("\"Retry\"");

    driver->Tap("retryButton");
    driver->Tap("retryButton"); // the window is already closing
    // The second tap finds the window closing, so neither the retry nor the close happens twice.
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(stack.closes, 1);
}

TEST_F(PopupTest, WhatWaitsOnRetryClosesTheWindowOnlyThroughItAndEveryJoinedRetryRuns)
{
    int first = 0;
    int joined = 0;
    auto* window = qobject_cast<trelm::NoInternetPopup*>(
        stack.Open("NoInternetPopupView.qml", std::make_shared<trelm::NoInternetPopupData>([&] { ++first; })));
    ASSERT_TRUE(window);
    // The joined action is added to the one from the request and does not replace it.
    window->JoinRetry([&] { ++joined; }); // a second request lost the connection while the popup was up
    Slide();
    // The same drag closes an ordinary sheet. Here the window does not even ask, so the count
    // stays at 0.
    driver->Drag("popupTitle", 0, driver->Find("popupTitle")->parentItem()->parentItem()->height() * 0.45);
    Slide();
    EXPECT_EQ(stack.closes, 0);
    EXPECT_NEAR(window->PanelOffset(), 0, 1);

    driver->Wait(6);
    driver->Tap("retryButton");
    // One tap runs both actions once each and closes the window a single time.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(stack.closes, 1);
}

TEST_F(PopupTest, WithoutARetryActionTheButtonIsAPlainOk)
{
    stack.Open("NoInternetPopupView.qml", std::make_shared<trelm::NoInternetPopupData>());
    Slide();
    // There is no countdown without an action: the button can be tapped as soon as the window has
    // slid in.
    driver->Tap("\"OK\"");
    EXPECT_EQ(stack.closes, 1);
}

// Builds a request with four options, with indices from 0 for "Quarterback" to 3 for "Linebacker".
// The callback keeps a reference to the caller's vector, which must therefore live for as long as
// the window may report.
std::shared_ptr<trelm::SelectionPopupData> Positions(trelm::EPopupType type, std::vector<int>& reported)
{
    auto request = std::make_shared<trelm::SelectionPopupData>(type);
    request->PopupTitle = "Position";
    request->Options = {"Quarterback", "Running back", "Wide receiver", "Linebacker"};
    request->OnOptionSelected = [&reported](int index) { reported.push_back(index); };
    return request;
}

TEST_F(PopupTest, ATapOnAnOptionReportsItAndCloses)
{
    std::vector<int> reported;
    auto request = Positions(trelm::EPopupType::SelectionPopup, reported);
    // Marks "Running back" as the present choice; its row is selected before anything is tapped.
    request->currentActiveIndex = 1;
    auto* window = static_cast<trelm::SelectionPopup*>(stack.Open("SelectionPopupView.qml", request));
    Slide();
    EXPECT_EQ(window->Rows()[1]->isSelected(), true);
    EXPECT_EQ(window->Rows()[0]->isSelected(), false);
    ShotBoth("selection-popup");

    driver->Tap("\"Wide receiver\"");
    driver->Tap("\"Linebacker\""); // closing: no second report
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_EQ(stack.closes, 1);
}

TEST_F(PopupTest, TheConfirmingVariantReportsOnConfirmOrAtOnce)
{
    // The taps that each setting needs before the choice is reported: the option and then the
    // confirm button, or the option alone when a selection closes the window.
    struct Case {
        bool closeOnSelection;
        QStringList taps;
    };
    for (const Case& each : {Case{false, {"\"Linebacker\"", "confirmButton"}}, Case{true, {"\"Linebacker\""}}}) {
        SCOPED_TRACE(each.closeOnSelection);
        std::vector<int> reported;
        auto request = Positions(trelm::EPopupType::SelectionPopupWithConfirmation, reported);
        request->ConfirmationButtonText = "Choose";
        request->closeOnSelection = each.closeOnSelection;
        stack.Open("SelectionPopupWithConfirmationView.qml", request);
        Slide();
        // Holds for both settings, as no current option was passed in.
        EXPECT_FALSE(driver->Find("confirmButton")->property("interactable").toBool()) << "nothing is chosen yet";
        if (!each.closeOnSelection)
            ShotBoth("confirm-popup");
        for (const QString& tap : each.taps) {
            driver->Expect(tap);
            driver->Tap(tap);
            driver->Wait(0.3); // a finger lifts between two buttons for longer than the app-wide lock holds
        }
        EXPECT_EQ(reported, std::vector<int>{3});
        // The stack is empty at once, while the window itself is still sliding out.
        EXPECT_TRUE(stack.windows.isEmpty());
        // Lets the old window finish its slide before the next pass opens another with the same
        // texts.
        Slide();
    }
}

TEST_F(PopupTest, AnOptionIsATapLikeAButtonsAndAChosenOneTooLongForItsRowScrolls)
{
    std::vector<int> reported;
    auto request = Positions(trelm::EPopupType::SelectionPopup, reported);
    // The long text goes to the option that is already selected, since the row scrolls its text
    // only when chosen.
    request->Options[1] = "Running back who also returns kicks on special teams every other week";
    request->currentActiveIndex = 1;
    auto* window = static_cast<trelm::SelectionPopup*>(stack.Open("SelectionPopupView.qml", request));
    Slide();

    // Another control holds the app-wide lock: the option's tap is dropped.
    trelm::NimbButtonHandler::ForceAcquireGlobalLock("a control elsewhere");
    driver->Tap("\"Quarterback\"");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(stack.closes, 0);
    // Without this the lock could still block the last tap of the test.
    trelm::NimbButtonHandler::ForceReleaseGlobalLock();

    auto* marquee = window->Rows()[1]->findChild<trelm::TextAutoScroller*>();
    ASSERT_NE(marquee, nullptr);
    double furthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        driver->Wait(0.1);
        // The text moves left, so its offset is negative and the smallest value is the furthest.
        // It is sampled over 4 seconds because the text may be back at its start by the end.
        furthest = std::min(furthest, marquee->XOffset());
    }
    EXPECT_LT(furthest, -100) << "the chosen option's text glides to its end";
    EXPECT_EQ(window->Rows()[0]->findChild<trelm::TextAutoScroller*>()->XOffset(), 0) << "one that fits stays";

    // The same option that was refused under the lock is now taken and reported as index 0.
    driver->Tap("\"Quarterback\"");
    EXPECT_EQ(reported, std::vector<int>{0});
}

TEST_F(PopupTest, APopupButtonsTextTooLongForItScrollsInsteadOfBeingCut)
{
    stack.Open("GenericPopupView.qml",
               std::make_shared<GenericPopupData>(
                   "Trade offer", "A new bid came in.",
                   trelm::ButtonInfo{"Accept the offer and send the card to its new owner at once"},
                   trelm::ButtonInfo{"Decline"}));
    Slide();
    // Each button has a scroller of its own, so the long text can move while the short one beside
    // it stays.
    auto* first = driver->Find("button1")->findChild<trelm::TextAutoScroller*>();
    auto* second = driver->Find("button2")->findChild<trelm::TextAutoScroller*>();
    ASSERT_TRUE(first && second);
    double furthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        driver->Wait(0.1);
        furthest = std::min(furthest, first->XOffset());
    }
    // A button's text scrolls without being chosen first, unlike an option's.
    EXPECT_LT(furthest, -100);
    EXPECT_EQ(second->XOffset(), 0);
}

} // namespace

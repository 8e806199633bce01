/*
 * Drives the popup manager through its two stores: the stack of open windows and the queue of
 * requests that wait. OpenPopUp returns the new window, or null when the request is queued or
 * refused. The flag given to ClosePopUp decides whether the queue may move on once the top window
 * closes. The tests read the text or kind of the top window and the log to see which request won,
 * and then cover the cases that keep a popup from opening or closing.
 */
#include "AppTest.h"

#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/NetworkError.h"

#include "ui/popup/PopUpWindowBase.h"

namespace {

using trelm::EPopupType;
using trelm::EStateKey;
using trelm::GenericPopupData;
using trelm::InfoPopupData;

class PopupManagerTest : public AppTest {
protected:
    std::shared_ptr<InfoPopupData> Info(const QString& message) { return std::make_shared<InfoPopupData>("", message); }

    /// The message of the top window, or "" with none.
    QString Top() const
    {
        trelm::PopUpWindowBase* top = popups->currentActivePopup();
        if (!top)
            return {};
        auto* message = top->findChild<QQuickItem*>("popupMessage");
        return message ? message->property("text").toString() : QString();
    }

    void Settle() { driver->Wait(0.6); }
};

TEST_F(PopupManagerTest, NewPopupsStackAndQueuedOnesOpenLastInFirstOut)
{
    popups->OpenPopUp(Info("Beneath"));
    EXPECT_NE(popups->OpenPopUp(Info("On top")), nullptr);
    // The true argument queues a request only while a window is open, and then there is no window
    // to return yet.
    EXPECT_EQ(popups->OpenPopUp(Info("A"), true), nullptr);
    EXPECT_EQ(popups->OpenPopUp(Info("B"), true), nullptr);
    EXPECT_TRUE(lines.contains("Popup Data added in queue"));
    Settle();
    ShotBoth("popup-stack");

    // The stack holds "Beneath" and "On top", the queue A and then B. The first close uncovers
    // "Beneath" and leaves the queue alone. The second closes "Beneath" and opens B, the latest
    // queued, the third opens A, and the fourth finds nothing left.
    const std::pair<bool, const char*> steps[] = {
        {false, "Beneath"}, // without showing the next, the queue waits
        {true, "B"},
        {true, "A"},
        {true, ""},
    };
    for (const auto& [showNext, expected] : steps) {
        popups->ClosePopUp(showNext);
        // Read without a wait: the next window is already the active one when ClosePopUp returns.
        EXPECT_EQ(Top(), expected) << expected;
    }
    popups->ClosePopUp(true);
    EXPECT_TRUE(lines.contains("No popup available to close"));
    popups->ClosePopUp(true);
    EXPECT_TRUE(lines.contains("No popup available to close"));
}

TEST_F(PopupManagerTest, AQueuedKindWithoutATemplateIsDroppedForTheNext)
{
    popups->OpenPopUp(Info("Open"));
    popups->OpenPopUp(Info("Next"), true);
    // A kind beyond the list, which no template row can name.
    popups->OpenPopUp(std::make_shared<trelm::PopUpData>(EPopupType(99)), true);
    // A null request is turned away with a log line and leaves the queue as it was.
    EXPECT_EQ(popups->OpenPopUp(nullptr), nullptr);
    EXPECT_TRUE(lines.contains("Getting null Popup Data"));

    // The queue gives out its latest entry first, so the kind without a template comes up before
    // "Next". It is logged once and skipped within this same close; otherwise the request behind
    // it would stay stuck.
    popups->ClosePopUp(true);
    EXPECT_EQ(Top(), "Next");
    EXPECT_TRUE(lines.filter("Popup Prefab not available for Type: ").size() == 1);
}

TEST_F(PopupManagerTest, ClosingEverythingRunsEachCloseActionOnceEvenWhenItClosesEverythingAgain)
{
    popups->OpenPopUp(Info("Open"));
    popups->OpenPopUp(Info("Waiting"), true);
    // Closes the only window but leaves "Waiting" in the queue, which gives the state the next
    // call is tried in: nothing open, one request pending.
    popups->ClosePopUp(false);
    popups->ClosePopupAndStopQueue(); // nothing open: it only warns, and the request still waits
    EXPECT_TRUE(lines.contains("No popup available to close"));
    popups->OpenPopUp(Info("Open again"));
    // That "Waiting" comes up here proves it was still queued after the call that found nothing to
    // close.
    popups->ClosePopUp(true);
    EXPECT_EQ(Top(), "Waiting");

    int closes = 0;
    auto first = std::make_shared<GenericPopupData>("L_Error", "Export failed", trelm::ButtonInfo{"L_ok_CTA"});
    // The action closes everything again while the outer call is still at work. The window must
    // therefore be past running its action before the nested call looks at the stack, or the
    // action would run a second time.
    first->onCloseAction = [&] {
        ++closes;
        popups->ClosePopupAndStopQueue();
    };
    popups->OpenPopUp(first);
    popups->OpenPopUp(Info("Above"));
    popups->ClosePopupAndStopQueue();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popups->currentActivePopup(), nullptr);

    popups->OpenPopUp(Info("Later"));
    popups->ClosePopUp(true);
    Settle();
    EXPECT_FALSE(popups->IsPopupShowing()); // the request that waited was dropped with the rest
}

TEST_F(PopupManagerTest, AWindowThatEndedElsewhereHoldsNothingUp)
{
    // Destroy ends the window without the manager's close, so the manager has to notice by itself
    // that its top window is gone. If it did not, the next request would be queued behind a window
    // that nobody can close.
    engine::Destroy(popups->OpenPopUp(Info("Gone")));
    const QPointer<trelm::PopUpWindowBase> next = popups->OpenPopUp(Info("Next"), true);
    EXPECT_TRUE(next) << "opened at once, not queued behind nothing";
    // Now the ended window lies above one that is still open, so the close below has to pass over
    // it and reach "Next".
    engine::Destroy(popups->OpenPopUp(Info("Above")));

    popups->ClosePopUp(true); // closes the window beneath the one that ended
    EXPECT_FALSE(lines.contains("No popup available to close"));
    EXPECT_TRUE(next && next->isClosing());
}

TEST_F(PopupManagerTest, TheServerErrorPopupStaysQuietUnderTheNoInternetPopup)
{
    trelm::NetworkError error;
    error.ErrorMessage = "L_Error";
    popups->OpenPopUp(std::make_shared<trelm::NoInternetPopupData>());
    game->ShowLoadingScreen();
    // With the no-internet popup up, the call leaves everything as it is: no second popup, and the
    // loading overlay stays on.
    popups->DisplayServerErrorPopup(error);
    EXPECT_TRUE(popups->IsSelectedPopupOpened(EPopupType::NoInternetPopup));
    EXPECT_TRUE(game->loader()->isLoading);

    popups->ClosePopUp(true);
    int closed = 0;
    error.ErrorMessage = "The auction has ended";
    // Once that popup is closed, the same call hides the overlay and opens a generic popup. The
    // callback runs when its button is tapped, not when the popup opens.
    popups->DisplayServerErrorPopup(error, [&] { ++closed; });
    EXPECT_FALSE(game->loader()->isLoading);
    ASSERT_TRUE(popups->IsSelectedPopupOpened(EPopupType::GenericPopup));
    Settle();
    ShotBoth("server-error");
    driver->Tap("\"OK\"");
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupManagerTest, WhileOfflineTheServerErrorPopupStaysQuietEvenWithNoOtherPopupUp)
{
    // The retry closed the no-internet popup, and the connection is still down.
    auto* network = new trelm::NetworkManager(popups);
    network->SetInternetAvailability(false);
    trelm::NetworkError error;
    error.ErrorMessage = "L_Error";
    popups->DisplayServerErrorPopup(error);
    EXPECT_FALSE(popups->IsPopupShowing());
    EXPECT_TRUE(lines.filter("Suppressing server error popup while offline").size() == 1);

    // Only the connection changes between the two calls, so it alone decides whether the error is
    // shown.
    network->SetInternetAvailability(true);
    popups->DisplayServerErrorPopup(error);
    EXPECT_TRUE(popups->IsSelectedPopupOpened(EPopupType::GenericPopup));
}

TEST_F(PopupManagerTest, BackLeavesThePersonaChoiceAndTheWhatsNewAloneButOnTheProfileScreen)
{
    struct Case {
        EPopupType kind;
        EStateKey state;
        bool blocked;
    };
    // The persona choice holds against Back on the menu but not on the profile screen, the
    // what's-new popup holds even there, and an ordinary info popup never does.
    const Case cases[] = {
        {EPopupType::PersonaSelectionPopup, EStateKey::Menu, true},
        {EPopupType::PersonaSelectionPopup, EStateKey::ProfileScreen, false},
        {EPopupType::WhatsNewPopup, EStateKey::ProfileScreen, true},
        {EPopupType::InfoPopup, EStateKey::Menu, false},
    };
    for (const Case& each : cases) {
        game->SwitchState(each.state, {EStateKey::Menu});
        Frame();
        // The window stands in for the kind's own, whose view the manager would have made.
        popups->OpenPopUp(Info(engine::EnumName(each.kind)))->SetPopupType(each.kind);
        Settle();
        EXPECT_EQ(popups->IsForcedBlockPopupShowing(), each.blocked) << engine::EnumName(each.kind).toStdString();

        driver->Back();
        Settle();
        // One flag serves both checks: a popup that is still there after Back is exactly one that
        // reported itself as blocking.
        EXPECT_EQ(popups->IsPopupShowing(), each.blocked) << engine::EnumName(each.kind).toStdString();
        // A blocked popup outlives Back, so it is closed here; left open, it would sit under the
        // next case's window and spoil the check.
        popups->ClosePopupAndStopQueue();
        Settle();
    }
}

TEST_F(PopupManagerTest, OfTwoRowsOfOneKindTheFirstCounts)
{
    trelm::SOPrefabHolder holder;
    // An empty holder gives a value that tests false and logs a line, so callers have to check the
    // result before using it.
    EXPECT_FALSE(holder.GetPrefab(EPopupType::InfoPopup));
    EXPECT_TRUE(lines.contains("Prefab data is null"));
    holder.popUpPrefabs = {{EPopupType::InfoPopup, ":/first.qml"}, {EPopupType::InfoPopup, ":/second.qml"}};
    EXPECT_EQ(holder.GetPrefab(EPopupType::InfoPopup)->Path(), ":/first.qml");
}

} // namespace

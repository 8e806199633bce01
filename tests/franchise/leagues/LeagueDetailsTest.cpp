/*
 * Checks how the league details host moves between its tabs and passes gestures on. Enter repeats
 * what the app's state does on opening a league, after which taps go through the driver and
 * gestures are given straight to the loader. The outcome is mostly read from the recorded state
 * switches, each a target state paired with the state it came with. The shell is replaced by
 * hooks, so a switch is noted and not carried out by the app's state machine.
 */
#include "FranchiseHomeTest.h"

#include "franchise/leagues/LeagueDetailLoader.h"

namespace trelm::testing {
namespace {

/// A tab screen's gesture receiver that notes what reached it.
class Receiver : public BaseGesture {
public:
    // The receivers share one list by reference, so it shows the order across all of them and has
    // to outlive them.
    Receiver(std::vector<QString>& heard, QString name) : m_heard(heard), m_name(std::move(name)) {}
    void OnSwipeHandler(const SwipeGestureData&) override { m_heard.push_back(m_name + " swipe"); }
    void OnDragHandler(const DragGestureData&) override { m_heard.push_back(m_name + " drag"); }

private:
    std::vector<QString>& m_heard;
    QString m_name;
};

class LeagueDetails : public FranchiseHomeTest {
protected:
    void SetUp() override
    {
        FranchiseHomeTest::SetUp();
        MakeHome();
        // The host belongs to the screen just made, so the pointer has to be fetched again if
        // MakeHome is called once more.
        host = loader->leagueDetailLoader();
    }

    /// What the league details state does on entering, then its to-do tab.
    void Enter(const char* league)
    {
        OpenLeague(league);
        loader->Initialize();
        // Cleared after Initialize, so that the list holds just what the entering itself causes.
        switches.clear();
        loader->ToggleFranchiseSubState(true);
        host->RefreshState(EStateKey::LeagueToDo, true, {EStateKey::FranchiseHome});
        driver->Settle();
    }

    LeagueDetailLoader* host = nullptr;
};

TEST_F(LeagueDetails, OpensOnTheToDoTabAndEveryTabTapGoesThroughTheStates)
{
    Enter("Sunday Night Dynasty");
    EXPECT_FALSE(driver->Shows("franchiseHome"));
    EXPECT_EQ(host->topNavigationBar()->CurrentIndex(), LeagueDetailLoader::toDoTabIndex);
    EXPECT_EQ(switches, (std::vector<Switch>{{EStateKey::LeagueToDo, EStateKey::FranchiseHome}}));
    EXPECT_EQ(host->leagueTuple()->leagueName(), "Sunday Night Dynasty");
    ShotBoth(*driver, "league-details");

    // Leaving and opening another league: the to-do tab again, the new header, and each tab bound only once.
    driver->Tap("scheduleTab");
    // Moving to another tab first gives the next check its meaning: hiding the details must bring
    // the index back to the to-do tab.
    loader->ToggleFranchiseSubState(false);
    driver->Settle();
    EXPECT_TRUE(driver->Shows("franchiseHome"));
    EXPECT_EQ(host->topNavigationBar()->CurrentIndex(), LeagueDetailLoader::toDoTabIndex);
    Enter("Night Shift Gridiron");
    EXPECT_EQ(host->leagueTuple()->leagueName(), "Night Shift Gridiron");
    const std::pair<const char*, EStateKey> tabs[] = {{"membersTab", EStateKey::LeagueMembers},
                                                      {"membersTab", EStateKey::LeagueMembers},
                                                      {"scheduleTab", EStateKey::LeagueSchedule},
                                                      {"exportTab", EStateKey::LeagueExport},
                                                      {"toDoTab", EStateKey::LeagueToDo}};
    // Starts with the one switch that Enter recorded. Since this is the second entering, a tab
    // bound again would add two switches for one tap and break the comparison. The repeated
    // members tab shows that tapping the open tab still asks for its state.
    std::vector<Switch> expected = switches;
    for (const auto& [tab, key] : tabs) {
        driver->Tap(tab);
        driver->Wait(1); // one button acts at a time
        expected.emplace_back(key, EStateKey::FranchiseHome);
    }
    EXPECT_EQ(switches, expected);
    // Only the to-do tab redraws the header.
    host->RefreshState(EStateKey::LeagueMembers, false, {EStateKey::FranchiseHome});
    EXPECT_EQ(host->leagueTuple()->leagueName(), "Night Shift Gridiron");
}

TEST_F(LeagueDetails, GesturesReachTheShownReceiversInOrderAndOnlyWhileTheHostIsShown)
{
    std::vector<QString> heard;
    Receiver first(heard, "first"), hidden(heard, "hidden"), last(heard, "last");
    auto list = host->baseGestures_qmlList();
    for (Receiver* each : {&first, &hidden, &last}) {
        // As children of the host, the receivers are visible only while it is, which is what the
        // first swipe below relies on.
        each->setParentItem(host);
        list.append(&list, each);
    }
    hidden.setVisible(false);

    // The host has not been entered yet, so this swipe must reach none of the receivers.
    loader->OnSwipeHandler({});
    EXPECT_TRUE(heard.empty());
    Enter("Sunday Night Dynasty");
    loader->OnSwipeHandler({});
    loader->OnDragHandler({});
    // Both visible receivers get each gesture in list order, and the hidden one between them is
    // skipped without stopping the last.
    EXPECT_EQ(heard, (std::vector<QString>{"first swipe", "last swipe", "first drag", "last drag"}));
    for (Receiver* each : {&first, &hidden, &last})
        each->setParentItem(nullptr);
}

TEST_F(LeagueDetails, ASidewaysSwipeOpensTheNeighbouringTab)
{
    Enter("Sunday Night Dynasty");
    // Gestures carry scene coordinates, so the host's centre is mapped to the scene to place the
    // swipe inside it.
    const QPointF middle = host->mapToScene(host->boundingRect().center());
    // A swipe to the left goes one tab forward and one to the right goes back: to-do, members,
    // schedule, then members again. Each step starts from the tab the one before it opened.
    const std::pair<SwipeDirection, EStateKey> swipes[] = {{SwipeDirection::Left, EStateKey::LeagueMembers},
                                                           {SwipeDirection::Left, EStateKey::LeagueSchedule},
                                                           {SwipeDirection::Right, EStateKey::LeagueMembers}};
    std::vector<Switch> expected = switches;
    for (const auto& [direction, key] : swipes) {
        loader->OnSwipeHandler({direction, SwipeLength::Long, 300, middle});
        driver->Wait(1);
        expected.emplace_back(key, EStateKey::FranchiseHome);
    }
    EXPECT_EQ(switches, expected);

    // Hidden, the host hands nothing on.
    loader->ToggleFranchiseSubState(false);
    loader->OnSwipeHandler({SwipeDirection::Left, SwipeLength::Long, 300, middle});
    EXPECT_EQ(switches, expected);
}

} // namespace
} // namespace trelm::testing

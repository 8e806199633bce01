/*
 * Tests the state machine on its own with states that only write down their callbacks, so a test
 * can compare the exact order of enter, exit, pause and resume. The machine keeps a chain of
 * states with the menu at its root, and the return key in the active state's data decides how far
 * a back step unwinds it. The last test leaves the machine aside and checks the state rows of the
 * two features against the real factory.
 */
#include "app/navigation/StateMachine.h"
#include "cardteam/states/CardTeamStateRows.h"
#include "franchise/states/FranchiseStateRows.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace {

using trelm::EStateKey;
using trelm::StateAdditionalData;

/// Every state callback, in order, as "Enter Menu".
std::vector<std::string> journal;

// Stands in for each real state. Entering, pausing and resuming go to the base class before the
// note is written; the tests read additionalData from the state, and nothing in this class sets
// it.
class Recorder : public trelm::BaseState {
public:
    using BaseState::BaseState;

    void OnEnter(const StateAdditionalData& data) override
    {
        BaseState::OnEnter(data);
        Note("Enter");
    }
    void OnExit() override { Note("Exit"); }
    void OnPause() override
    {
        BaseState::OnPause();
        Note("Pause");
    }
    void OnResume() override
    {
        BaseState::OnResume();
        Note("Resume");
    }

private:
    void Note(const char* what) const
    {
        journal.push_back(std::string(what) + " " + engine::EnumName(Key()).toStdString());
    }
};

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest()
    {
        // The journal is global, because the machine creates the states itself and hands them
        // nothing to write to. It has to be emptied for each test, or one would see the callbacks
        // of the last.
        journal.clear();
        engine::log::SetEnabled(true);
        engine::log::SetSink([this](engine::log::Level, const QString& line) { lines << line; });
    }
    // The sink holds a pointer to this fixture and writes to its lines, so it is removed before
    // those members are destroyed.
    ~StateMachineTest() override { engine::log::SetSink({}); }

    /// Enters the keys in turn, each with the return key given, and forgets what that did.
    void Chain(std::initializer_list<std::pair<EStateKey, EStateKey>> steps)
    {
        // The first pair should name the menu, since an empty machine enters the menu even when
        // asked for another key.
        for (const auto& [key, back] : steps)
            machine.SwitchState(key, {back});
        journal.clear();
    }

    // The reserved reward keys have no state, as in the app.
    trelm::StateMachine machine{[](EStateKey key) -> std::unique_ptr<trelm::BaseState> {
        if (key == EStateKey::None || key == EStateKey::BrennicRewards)
            return nullptr;
        return std::make_unique<Recorder>(key);
    }};
    QStringList lines;
};

TEST_F(StateMachineTest, TheFirstRequestMakesTheMenuRootWithItsData)
{
    const auto payload = std::make_shared<int>(7);
    // The request names Binder, but an empty machine needs its root first: the menu is entered
    // with this request's payload, and Binder is not entered at all.
    machine.SwitchState(EStateKey::Binder, {EStateKey::None, payload});

    EXPECT_EQ(journal, std::vector<std::string>{"Enter Menu"});
    ASSERT_EQ(machine.CurrentStateKey(), EStateKey::Menu);
    EXPECT_EQ(machine.CurrentState()->additionalData.As<int>(), payload); // shared, not copied
    EXPECT_EQ(machine.LastState(), nullptr);
}

TEST_F(StateMachineTest, SwitchingToTheActiveKeyOnlyResumesItAndKeepsItsData)
{
    Chain({{EStateKey::Menu, EStateKey::Menu}, {EStateKey::Binder, EStateKey::Menu}});
    // The None given here is discarded: the return key stays Menu, as set when Binder was entered.
    machine.SwitchState(EStateKey::Binder, {EStateKey::None});

    EXPECT_EQ(journal, std::vector<std::string>{"Resume Binder"});
    EXPECT_EQ(machine.CurrentState()->additionalData.Key, EStateKey::Menu);
}

TEST_F(StateMachineTest, EnteringPausesTheParentAndAKeyWithoutAStateChangesNothing)
{
    Chain({{EStateKey::Menu, EStateKey::Menu}});
    machine.SwitchState(EStateKey::Sets, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"Pause Menu", "Enter Sets"}));
    EXPECT_EQ(machine.LastStateKey(), EStateKey::Menu);

    journal.clear();
    // The empty journal means that not even "Pause Sets" ran. The factory's null must be noticed
    // before the parent is paused, or Sets would stay paused with nothing above it.
    machine.SwitchState(EStateKey::BrennicRewards, {});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurrentStateKey(), EStateKey::Sets);
    EXPECT_TRUE(lines.contains("StateFactory: No factory found for state key BrennicRewards"));
}

TEST_F(StateMachineTest, BackStepsFollowTheReturnKey)
{
    struct Case {
        const char* name;
        EStateKey returnKey;
        std::vector<std::string> callbacks;
        EStateKey activeAfter;
    };
    // In every case the chain is Menu, Sets, SetsBrowse, SetDetail, and only SetDetail's return
    // key varies. With Sets as the key, two states exit and Sets resumes; Packs is not on the
    // chain, so the unwinding ends at the root as it does for Menu.
    const Case cases[] = {
        {"None goes to the parent", EStateKey::None, {"Exit SetDetail", "Resume SetsBrowse"}, EStateKey::SetsBrowse},
        {"Menu unwinds to the root, innermost first",
         EStateKey::Menu,
         {"Exit SetDetail", "Exit SetsBrowse", "Exit Sets", "Resume Menu"},
         EStateKey::Menu},
        {"a key on the chain stops there",
         EStateKey::Sets,
         {"Exit SetDetail", "Exit SetsBrowse", "Resume Sets"},
         EStateKey::Sets},
        {"its own key only resumes", EStateKey::SetDetail, {"Resume SetDetail"}, EStateKey::SetDetail},
        {"a key off the chain unwinds to the root",
         EStateKey::Packs,
         {"Exit SetDetail", "Exit SetsBrowse", "Exit Sets", "Resume Menu"},
         EStateKey::Menu},
    };
    for (const Case& each : cases) {
        // A back step alters the chain, so each case builds its own machine.
        trelm::StateMachine fresh{[](EStateKey key) { return std::make_unique<Recorder>(key); }};
        for (const EStateKey key : {EStateKey::Menu, EStateKey::Sets, EStateKey::SetsBrowse})
            fresh.SwitchState(key, {EStateKey::None});
        fresh.SwitchState(EStateKey::SetDetail, {each.returnKey});
        // Building the chain has written enters and pauses, which would otherwise stand ahead of
        // the callbacks under test.
        journal.clear();

        fresh.GoToBackState();
        EXPECT_EQ(journal, each.callbacks) << each.name;
        EXPECT_EQ(fresh.CurrentStateKey(), each.activeAfter) << each.name;
    }
}

TEST_F(StateMachineTest, AtTheRootBackStepsWarnAndExitToRootOnlyResumes)
{
    machine.GoToBackState();
    EXPECT_TRUE(lines.contains("No active state to go back from."));

    machine.ExitToRoot(); // an empty machine makes its root
    EXPECT_EQ(journal, std::vector<std::string>{"Enter Menu"});
    EXPECT_EQ(machine.CurrentState()->additionalData.Key, EStateKey::Menu);

    journal.clear();
    // The root was made with Menu, its own key, and with that a back step would only resume it.
    // None sends the step looking for a parent, which the root lacks, and so brings out the
    // warning.
    machine.UpdateActiveBackState(EStateKey::None);
    machine.GoToBackState();
    EXPECT_TRUE(lines.contains("No parent to exit to (already at root)."));
    machine.ExitToRoot();
    EXPECT_EQ(journal, std::vector<std::string>{"Resume Menu"});
}

TEST_F(StateMachineTest, ChangingTheReturnKeyKeepsThePayload)
{
    const auto payload = std::make_shared<int>(3);
    Chain({{EStateKey::Menu, EStateKey::Menu}, {EStateKey::SetDetail, EStateKey::None}});
    machine.SwitchState(EStateKey::Binder, {EStateKey::Menu, payload});
    // Only the key inside the data is replaced. The payload pointer is the same afterwards, and
    // the back step stops at SetDetail where Menu would have unwound past it.
    machine.UpdateActiveBackState(EStateKey::SetDetail);
    journal.clear();

    EXPECT_EQ(machine.CurrentState()->additionalData.As<int>(), payload);
    machine.GoToBackState();
    EXPECT_EQ(journal, (std::vector<std::string>{"Exit Binder", "Resume SetDetail"}));
}

} // namespace

TEST(StateRows, TheFeaturesGiveEachStateKeyOnceAndTheFactoryMakesEveryOneWithItsKey)
{
    // One set serves both features, so a key given by each of them is caught as well as one
    // repeated within a single table.
    std::set<trelm::EStateKey> seen;
    for (const std::span<const trelm::StateRow> rows : {trelm::CardTeamStateRows(), trelm::FranchiseStateRows()}) {
        for (const trelm::StateRow& row : rows) {
            EXPECT_TRUE(seen.insert(row.key).second) << engine::EnumName(row.key).toStdString() << " is given twice";
            const std::unique_ptr<trelm::BaseState> state = trelm::CreateState(row.key);
            // Stops the test on null, because the next line reads the key through this pointer.
            ASSERT_NE(state, nullptr) << engine::EnumName(row.key).toStdString();
            EXPECT_EQ(state->Key(), row.key);
        }
    }
    EXPECT_FALSE(seen.contains(trelm::EStateKey::Menu)) << "the menu's rows are the app's own";
}

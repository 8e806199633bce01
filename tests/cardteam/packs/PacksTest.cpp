/*
 * Opens and drafts packs with the packs grid and the reward screen in one scene, answered by the
 * sandbox. A tap sends the open request and starts the clip, after which the fixture's Enter and
 * Leave stand in for the state changes by showing one screen and hiding the other. Many tests set
 * the order of the reply, the clip's end and the entry into the reward state through `held`,
 * `immediate` and `onRewardEntry`, because the player must end up with the same cards whichever
 * comes first. Ownership is then checked in the sandbox's binder, not on the screens.
 */
#include "cardteam/packs/CardTeamExchange.h"

#include "cardteam/packs/PackUICard.h"
#include "cardteam/packs/PacksCardGroup.h"
#include "cardteam/packs/PacksLoader.h"
#include "cardteam/reward/RewardScreen.h"
#include "cardteam/shell/CardTeamShell.h"
#include "gateway/client/NetworkManager.h"

#include "app/UIManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"

#include <QTemporaryDir>
#include <QThread>

namespace trelm {
namespace {

using Api = NetworkConfig::NetworkAPIs;

/// The packs grid and the reward screen, entered as the packs and reward states would.
class PacksTest : public CardTeamExchange {
protected:
    // The packs state is on the stack from the start, so `currentStateKey` reports it while a pack
    // is opened and Leave has it to come back to.
    PacksTest() { states = {EStateKey::PacksBrowse}; }
    // Input is switched off globally, not per scene, so a test that ends in the middle of an
    // opening would otherwise leave the next one without taps.
    ~PacksTest() override { engine::input::SetEnabled(true); }

    /// A missing clip ends as soon as the player finds it unplayable, as a broken asset would.
    void OpenPacks(bool realClip = false)
    {
        Open("packs/PacksScene.qml");
        packs = root->findChild<PacksLoader*>("packs");
        reward = root->findChild<RewardScreen*>("reward");
        if (!realClip)
            packs->setProperty("videoClip", "video/not-there.webm");
        // Entry comes after the clip is chosen, so no opening can start with the wrong one.
        // Settling lets the pack list arrive, which tests read through `myPacks` straight away.
        packs->OnEnterPacks();
        driver->Settle();
    }

    // Reached through the `switchState` hook on a later job. The payload is recorded for every
    // state, so a test can tell whether the reply or only the pack was handed over; the scene
    // changes for Reward alone.
    void Enter(EStateKey key, const StateAdditionalData& data) override
    {
        // The exchange empties the hook before calling it, so it runs for one entry only. It runs
        // ahead of PopulateReward, while the reward screen has not yet been given this opening.
        if (key == EStateKey::Reward && onRewardEntry)
            std::exchange(onRewardEntry, {})();
        states.push_back(key);
        entries.push_back(data);
        if (key != EStateKey::Reward)
            return;
        packs->setVisible(false);
        reward->setVisible(true);
        reward->PopulateReward(key, data, true);
    }

    // Undoes Enter for the reward state and enters the packs afresh. The stack must not be empty,
    // since its last key is read unchecked.
    void Leave() override
    {
        const EStateKey key = states.back();
        states.pop_back();
        if (key != EStateKey::Reward)
            return;
        reward->setVisible(false);
        reward->OnExit();
        packs->setVisible(true);
        packs->OnEnterPacks();
    }

    /// Taps the pack of that name in the grid.
    void TapPack(const QString& name)
    {
        // Takes the first pack of that name and keeps its instance id for later checks. Tiles are
        // numbered from 1, so the pack at index 2 is `packTile[3]`. A name that isn't found
        // records a failure and ends this helper, not the calling test.
        const auto& list = packs->myPacks()->packs;
        const auto found = std::ranges::find(list, name, &PackCard::Description);
        ASSERT_NE(found, list.end()) << name.toStdString();
        openedId = (*found)->CardInstanceId;
        driver->Tap(QString("packTile[%1]").arg(found - list.begin() + 1));
    }

    /// The clip plays in real time inside the media backend; its player ends it, on the frame clock, at the latest
    /// its length and a stall allowance after it was prepared.
    void WaitForTheClip()
    {
        ASSERT_TRUE(driver->WaitFor([this] { return !packs->IsVideoPlaying(); }, 10)) << "the clip never ended";
        // The end of the clip only asks for the reward state; the switch runs on a later job,
        // which this lets through.
        driver->Settle();
    }

    // Asks the sandbox directly, so the call doesn't appear in `sent` and no fault applies to it.
    // It returns a count instead of a yes or no, so a card granted twice shows as 2. Only the
    // first 500 cards are looked at.
    int BinderCopies(qint64 cardInstanceId)
    {
        const auto binder = server.Command(sandbox::MainPersona(), "Mobile_GetBinderPage",
                                           {{"count", 500}, {"filterNodeList", sandbox::Json::array()}, {"offset", 0}});
        return int(std::ranges::count_if(binder["deck"], [&](const sandbox::Json& card) {
            return card["cardInstanceId"].get<qint64>() == cardInstanceId;
        }));
    }

    /// The cards shown in the reward grid are the player's now, and the pack is gone.
    void ExpectTheCardsInTheBinder(std::size_t count)
    {
        // The cards can come later than the state, as the pack itself may be shown first, so the
        // list is awaited before it is counted.
        ASSERT_TRUE(driver->WaitFor([this] { return !reward->rewardCards().empty(); }, 5));
        EXPECT_EQ(reward->rewardCards().size(), count);
        driver->Expect("rewardGridPanel");
        driver->Expect("rewardConfirm");
        for (const auto& card : reward->rewardCards())
            EXPECT_EQ(BinderCopies(card->CardInstanceId), 1) << card->CondensedName.toStdString();
        EXPECT_EQ(BinderCopies(openedId), 0);
        EXPECT_TRUE(engine::input::IsEnabled());
    }

    PacksLoader* packs = nullptr;
    RewardScreen* reward = nullptr;
    // Run once, at the next entry into Reward; empty when a test has nothing to slip in there.
    std::function<void()> onRewardEntry;
    // The payloads of the states entered, in order. They add up over several openings unless the
    // test clears them.
    std::vector<StateAdditionalData> entries;
    // Set by TapPack alone: a test that taps a tile in another way must not rely on it.
    qint64 openedId = 0;
};

TEST_F(PacksTest, AReplyDuringTheClipIsShownWhenTheClipEndsAndItsCardsAreInTheBinder)
{
    // Holding the reply lets the test choose its moment, here while the clip is still playing.
    held = {Api::openPack};
    OpenPacks(true);
    driver->Expect("\"Gold Pack\"");
    TapPack("Gold Pack");
    EXPECT_FALSE(engine::input::IsEnabled()) << "taps wait for the opening";
    driver->Expect("packOpeningVideo");
    ASSERT_EQ(Sent("Mobile_OpenPack").size(), 1u);
    // The whole body is compared, so an additional field would fail as well as a wrong id.
    EXPECT_EQ(Sent("Mobile_OpenPack")[0].dump(), R"({"cardInstanceId":)" + std::to_string(openedId) + "}");
    ServeHeld(Api::openPack);
    // The reply alone must not cut the clip short.
    EXPECT_TRUE(packs->IsVideoPlaying());

    WaitForTheClip();
    driver->Absent("packOpening");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Key, EStateKey::PacksBrowse);
    EXPECT_TRUE(entries[0].As<OpenPackResponse>()) << "the reply itself is the payload";
    ExpectTheCardsInTheBinder(6);
    driver->Wait(2);
    ShotBoth("packs-reward");

    driver->Tap("rewardConfirm");
    driver->Settle();
    EXPECT_EQ(states.back(), EStateKey::PacksBrowse);
    driver->Expect("packTile");
    EXPECT_EQ(packs->myPacks()->packs.size(), 7u);
}

TEST_F(PacksTest, TheOpeningShowsTheClipsFirstFrameFromTheTapOn)
{
    held = {Api::openPack};
    OpenPacks(true);
    driver->Expect("\"Gold Pack\"");
    TapPack("Gold Pack");
    // Whether the backend has its first frame yet or not, the middle of the screen shows the clip's core.
    for (int frame = 0; frame < 3; ++frame) {
        // A new folder for each frame, so a shot that could not be written loads as a null image
        // and not as the previous picture.
        QTemporaryDir folder;
        const QString path = folder.filePath("opening.png");
        driver->Shot(path);
        const QImage shot(path);
        ASSERT_FALSE(shot.isNull());
        const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        // Lightness runs from 0 to 255: a black panel gives 0 and fails, while a mid grey of 128
        // passes.
        EXPECT_GT(middle.lightness(), 100) << "frame " << frame << " is dark: " << middle.name().toStdString();
        driver->Wait(1.0 / 60);
    }
    ServeHeld(Api::openPack);
    WaitForTheClip();
}

TEST_F(PacksTest, APacksNameOpensItAsItsWrapperDoes)
{
    held = {Api::openPack};
    OpenPacks();
    const auto& list = packs->myPacks()->packs;
    const auto ruby = std::ranges::find(list, QString("Ruby Duo"), &PackCard::Description);
    ASSERT_NE(ruby, list.end());
    driver->Tap("\"Ruby Duo\"");
    driver->Settle();
    ASSERT_EQ(Sent("Mobile_OpenPack").size(), 1u);
    // Compared before the reply is served, because `ruby` points into the loader's list and would
    // not survive its replacement.
    EXPECT_EQ(Sent("Mobile_OpenPack")[0]["cardInstanceId"].get<qint64>(), (*ruby)->CardInstanceId);
    ServeHeld(Api::openPack);
    WaitForTheClip();
    ASSERT_EQ(entries.size(), 1u);
    driver->Expect("rewardGridPanel");
}

TEST_F(PacksTest, APackRowHoldsATileAColumnAndShowsThePacksItIsGiven)
{
    OpenPacks();
    const auto& packs = this->packs->myPacks()->packs;
    ASSERT_GE(packs.size(), 3u);
    auto* row = engine::Template(":/Trelm/CardTeam/packs/PacksCardGroupView.qml").Instantiate<PacksCardGroup>(root);
    ASSERT_TRUE(row);
    driver->Settle();
    // The column count is taken from UIManager, but the checks below read the third tile, so they
    // need at least three columns.
    ASSERT_EQ(int(row->packCardTemplates().size()), UIManager::currentElementCount);
    EXPECT_EQ(row->index(), -1);

    const auto fill = [&](size_t count, int index) {
        auto data = std::make_shared<PackCardRow>();
        data->packs.assign(packs.begin(), packs.begin() + count);
        row->UpdateTuple(data, index);
        driver->Settle();
    };
    // The same row is filled twice, with two packs and then three, to show that a tile hidden for
    // lack of a pack comes back when it is given one.
    fill(2, 4);
    EXPECT_EQ(row->index(), 4);
    const auto& tiles = row->packCardTemplates();
    EXPECT_EQ(tiles[0]->packCardData(), packs[0]);
    EXPECT_EQ(tiles[1]->packCardData(), packs[1]);
    EXPECT_TRUE(tiles[1]->isVisible());
    EXPECT_FALSE(tiles[2]->isVisible()) << "a column without a pack shows nothing";
    fill(3, 0);
    EXPECT_TRUE(tiles[2]->isVisible());
    EXPECT_EQ(tiles[2]->packCardData(), packs[2]);
}

TEST_F(PacksTest, AReplyBetweenTheClipsEndAndTheSwitchIsShown)
{
    held = {Api::openPack};
    OpenPacks();
    // The reply lands after the clip has ended but before the reward state is entered.
    onRewardEntry = [this] { ServeHeld(Api::openPack); };
    TapPack("Ruby Duo");
    WaitForTheClip();
    ASSERT_EQ(entries.size(), 1u);
    // The payload tells the order of events: a PackCard means the switch was asked for before the
    // reply arrived, which is the case wanted here.
    EXPECT_TRUE(entries[0].As<PackCard>()) << "the clip ended first";
    ExpectTheCardsInTheBinder(2);
    driver->Absent("rewardWaiting");
}

TEST_F(PacksTest, AReplyAfterTheClipShowsThePackThenItsCards)
{
    struct Case {
        const char* pack;
        std::size_t cards;
        double secondsAfter;
        double secondsToShow; ///< After the reply: a wait of 2 s runs from the entry.
    };
    OpenPacks();
    // The two cases lie on either side of the 2 s wait. A reply 1 s after entry leaves 1 s to go,
    // while one after 3 s finds the wait over and shows its cards at once.
    for (const Case each : {Case{"Diamond Player", 1, 1, 1}, Case{"Wildfire Pack", 5, 3, 0}}) {
        SCOPED_TRACE(each.pack);
        held = {Api::openPack};
        TapPack(each.pack);
        WaitForTheClip();
        driver->Expect("rewardWaiting");
        EXPECT_TRUE(driver->Shows(QString("\"%1\"").arg(each.pack)));
        driver->Wait(each.secondsAfter);
        ServeHeld(Api::openPack);
        // The extra 0.1 s leaves room for the frames in which the cards appear.
        driver->Wait(each.secondsToShow + 0.1);
        ExpectTheCardsInTheBinder(each.cards);
        driver->Absent("rewardWaiting");
        driver->Tap("rewardConfirm");
        driver->Settle();
        entries.clear();
    }
}

TEST_F(PacksTest, EveryFailedOpeningGivesTapsBackAndShowsThePacksAgain)
{
    struct Case {
        const char* name;
        Fault fault;
        const char* shown; ///< The popup's message, when one shows.
    };
    // An error code without words and a dropped request share the general message, while a reply
    // without a record is told as a missing answer. Expiry only raises the session event, so an
    // opening that ended solely in the request's callbacks would leave taps switched off.
    const Case cases[] = {
        {"refused", Fault::Refusal, kRefusal},
        {"refused without words", Fault::Unsaid, "The server could not complete the request."},
        {"failed", Fault::Failure, "The server could not complete the request."},
        {"no record", Fault::NoRecord, "The server did not answer. Check your connection and try again."},
        {"expired", Fault::Expiry, nullptr},
    };
    OpenPacks();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The answer comes while the clip plays.
        immediate = {Api::openPack};
        // A fault is used up by the answer it spoils, so each pass sets its own.
        faults[Api::openPack] = each.fault;
        const std::size_t packsBefore = packs->myPacks()->packs.size();
        TapPack("Starter Pack");
        driver->Settle();
        EXPECT_FALSE(packs->IsVideoPlaying());
        driver->Absent("packOpening");
        EXPECT_TRUE(engine::input::IsEnabled());
        if (each.shown) {
            driver->Expect(QString("\"%1\"").arg(each.shown));
            DismissPopup();
        }
        driver->Wait(1);
        EXPECT_TRUE(entries.empty()) << "no reward state was entered";
        driver->Expect("packTile");
        EXPECT_GE(packs->myPacks()->packs.size(), packsBefore - 1);
    }
    // From here the answer comes on a later frame again, and with no fault left the opening takes
    // its ordinary course.
    immediate.clear();
    // The app still answers: another pack opens.
    TapPack("Gold Pack");
    WaitForTheClip();
    ExpectTheCardsInTheBinder(6);
}

TEST_F(PacksTest, AnOpeningAfterAFailedOneWithTheRealClipStillEndsInItsCards)
{
    OpenPacks(true);
    // Together these two lines make the request fail within the tap itself, before the clip has
    // had time to load.
    immediate = {Api::openPack};
    faults[Api::openPack] = Fault::Failure;
    TapPack("Starter Pack");
    driver->Settle();
    EXPECT_FALSE(packs->IsVideoPlaying()); // the clip was stopped, not played to its end
    // The clip was still loading when the opening failed: once loaded, it must not start behind the hidden panel.
    QThread::msleep(300);
    // The sleep gives the media backend real time to load; this wait then runs the frames in which
    // a late start would show.
    driver->Wait(0.5);
    EXPECT_FALSE(packs->videoPlayer()->IsPlaying());
    DismissPopup();
    driver->Expect("packTile");

    immediate.clear();
    TapPack("Gold Pack");
    WaitForTheClip();
    ExpectTheCardsInTheBinder(6);
}

TEST_F(PacksTest, APackInsideThePackShowsItsNameAndPictureAndNoFace)
{
    OpenPacks();
    TapPack("Deep Freeze Bundle");
    WaitForTheClip();
    driver->Wait(2);
    const auto& cards = reward->rewardCards();
    const auto nested = std::ranges::find(cards, ECardType::CARDTYPE_CARDPACK, &PlayerCard::Type);
    ASSERT_NE(nested, cards.end());
    EXPECT_TRUE(driver->Shows("rewardNestedPack"));
    EXPECT_TRUE(driver->Shows("\"First Light Pack\""));
    // Two lists: the bundle's own cards, and those of the pack opened with it.
    EXPECT_EQ(Sent("Mobile_OpenPack").size(), 1u);
    EXPECT_EQ(cards.size(), 6u);
    ShotBoth("packs-nested");
}

TEST_F(PacksTest, APackWonAfterALeftDraftTakesNoPick)
{
    OpenPacks();
    TapPack("Night Shift Draft");
    WaitForTheClip();
    driver->Expect("rewardDraftPanel");
    ASSERT_TRUE(driver->WaitFor([] { return engine::input::IsEnabled(); }, 3)) << "the card in front is revealed";
    // The player leaves the draft unpicked, and opens a bundle that holds a pack.
    Leave();
    driver->Settle();
    TapPack("Deep Freeze Bundle");
    WaitForTheClip();
    driver->Wait(2);
    // Its own button takes no taps: a tap on it is the grid's.
    auto* nested = cardteam::FindAncestor<PackUICard>(driver->Find("rewardNestedPack"));
    ASSERT_TRUE(nested);
    driver->Tap(nested);
    driver->Settle();
    // Both openings use the same reward screen object, so draft state left over from the first
    // would turn this tap into a pick.
    EXPECT_TRUE(reward->roundSelectedCards().empty());
    EXPECT_FALSE(driver->Shows("rewardCardPicked")) << "a pack won is no draft pick";
}

TEST_F(PacksTest, ADraftIsPickedRoundByRoundToTheEnd)
{
    OpenPacks();
    TapPack("Night Shift Draft");
    WaitForTheClip();
    driver->Expect("rewardDraftPanel");
    driver->Expect("\"Night Shift Draft\"");
    // Collects the picks of all rounds in order, for comparison with the final grid; `picked`
    // below holds one round's.
    std::vector<int> allPicks;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const auto info = reward->roundInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->currentRound, round);
        std::vector<int> picked;
        // Three cards are tried in each round: the first two are picked with the slider, and the
        // third has to be turned down because two is the limit.
        for (int pick = 0; pick < 3; ++pick) {
            driver->Settle();
            // Asked again on each pass, since the drag at the end of the loop moves the focus.
            auto* focused = dynamic_cast<PackUICard*>(reward->fantasyPackRewardScroll()->FocusedCard());
            ASSERT_TRUE(focused);
            ASSERT_TRUE(driver->WaitFor([&] { return focused->isCardRevealed() && !focused->isRevealing(); }, 3))
                << "the card in focus is revealed";
            if (pick < 2) {
                driver->Drag("rewardPickSliderThumb", 1000, 0);
                driver->Settle();
                EXPECT_TRUE(focused->currentState());
                picked.push_back(focused->playerCard()->CardId);
            } else {
                // The third try taps the card instead of using the slider, so the limit is checked
                // for this way of picking too.
                driver->Tap(focused->findChild<QQuickItem*>("rewardCard"));
                driver->Settle();
                EXPECT_FALSE(focused->currentState()) << "a third pick is one too many";
            }
            // Also done after the third card, which is why another reveal is awaited before the
            // round is sent.
            driver->Drag("rewardCarousel", -320, 0);
        }
        EXPECT_EQ(reward->roundSelectedCards().size(), 2u);
        ASSERT_TRUE(driver->WaitFor([] { return engine::input::IsEnabled(); }, 3)) << "the next card is revealed";
        driver->Wait(0.3);
        driver->Tap(round < 3 ? "\"Next round\"" : "\"Complete\"");
        driver->Settle();
        // `sent` is never cleared, so round 2 must bring the total to exactly 2: picking a card
        // sends nothing by itself, and the button sends one request.
        ASSERT_EQ(Sent("Mobile_MakeDraftPackPicks").size(), std::size_t(round));
        const auto body = Sent("Mobile_MakeDraftPackPicks").back();
        EXPECT_EQ(body["cardInstanceID"].get<qint64>(), openedId);
        EXPECT_EQ(body["pickList"].get<std::vector<int>>(), picked) << "in the order picked";
        allPicks.insert(allPicks.end(), picked.begin(), picked.end());
    }
    driver->Expect("rewardGridPanel");
    std::vector<int> shown;
    for (const auto& card : reward->rewardCards())
        shown.push_back(card->CardId);
    // Three rounds of two picks give six cards, shown in the order they were picked.
    EXPECT_EQ(shown, allPicks);
    ExpectTheCardsInTheBinder(6);
}

TEST_F(PacksTest, EveryAnswerToARoundEndsItsPicksAndARoundOfferingNothingLeavesTheRoundOnScreen)
{
    OpenPacks();
    TapPack("Old Guard Choice");
    WaitForTheClip();
    driver->Expect("rewardDraftPanel");
    // Picks the card in focus once its reveal is over, and returns it so that its mark can be
    // checked after the answer. The lambda returns a value, so it can use EXPECT but not ASSERT.
    const auto pickFocused = [this] {
        auto* focused = dynamic_cast<PackUICard*>(reward->fantasyPackRewardScroll()->FocusedCard());
        EXPECT_TRUE(driver->WaitFor([&] { return focused->isCardRevealed() && !focused->isRevealing(); }, 3));
        driver->Drag("rewardPickSliderThumb", 1000, 0);
        driver->Settle();
        return focused;
    };
    // A refusal, whose round offers no cards, and a failed request.
    for (const Fault fault : {Fault::Refusal, Fault::Failure}) {
        PackUICard* picked = pickFocused();
        ASSERT_TRUE(picked->currentState());
        // Spoils only the next answer; the pick made after the loop is answered normally.
        faults[Api::makeDraftPackPicks] = fault;
        driver->Wait(0.3);
        driver->Tap("\"Complete\"");
        if (fault == Fault::Refusal)
            driver->Expect(QString("\"%1\"").arg(kRefusal));
        DismissPopup();
        EXPECT_TRUE(reward->roundSelectedCards().empty());
        EXPECT_FALSE(picked->currentState()) << "the mark goes with the pick";
        driver->Absent("rewardNextRound");
        // The refusal's record carries a next round with no cards. Taking that over would leave
        // nothing to pick, so the carousel must still match the round that was on screen.
        EXPECT_EQ(reward->fantasyPackRewardScroll()->Items().size(), reward->roundInfo()->availableCards.size());
        EXPECT_FALSE(reward->roundInfo()->availableCards.empty()) << "the round stays";
    }

    // The round can still be completed.
    pickFocused();
    driver->Wait(0.3);
    driver->Tap("\"Complete\"");
    driver->Settle();
    // One card and not three: the picks sent with the refused and the failed request were never
    // granted.
    ExpectTheCardsInTheBinder(1);
}

} // namespace
} // namespace trelm

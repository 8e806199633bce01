#include "cardteam/packs/CardTeamExchange.h"

#include "cardteam/packs/PackUICard.h"
#include "cardteam/packs/PacksLoader.h"
#include "cardteam/reward/RewardScreen.h"
#include "gateway/client/NetworkManager.h"

#include "engine/input/Input.h"

#include <QElapsedTimer>
#include <QThread>

namespace trelm {
namespace {

using Api = NetworkConfig::NetworkAPIs;

/// The packs grid and the reward screen, entered as the packs and reward states would.
class PacksTest : public CardTeamExchange {
protected:
    PacksTest() { states = {EStateKey::PacksBrowse}; }
    ~PacksTest() override { engine::input::SetEnabled(true); }

    /// A missing clip ends as soon as the player finds it unplayable, as a broken asset would.
    void OpenPacks(bool realClip = false)
    {
        Open("packs/PacksScene.qml");
        packs = root->findChild<PacksLoader*>("packs");
        reward = root->findChild<RewardScreen*>("reward");
        if (!realClip)
            packs->setProperty("videoClip", "video/not-there.webm");
        packs->OnEnterPacks();
        driver->Settle();
    }

    void Enter(EStateKey key, const StateAdditionalData& data) override
    {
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
        const auto& list = packs->myPacks()->packs;
        const auto found = std::ranges::find(list, name, &PackCard::Description);
        ASSERT_NE(found, list.end()) << name.toStdString();
        openedId = (*found)->CardInstanceId;
        driver->Tap(QString("packTile[%1]").arg(found - list.begin() + 1));
    }

    /// The clip plays in real time inside the media backend, so frames are pumped until it has ended.
    void WaitForTheClip()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (packs->IsVideoPlaying() && elapsed.elapsed() < 20'000) {
            driver->Wait(1.0 / 60);
            QThread::msleep(4);
        }
        ASSERT_FALSE(packs->IsVideoPlaying()) << "the clip never ended";
        driver->Settle();
    }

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
    std::function<void()> onRewardEntry;
    std::vector<StateAdditionalData> entries;
    qint64 openedId = 0;
};

TEST_F(PacksTest, AReplyDuringTheClipIsShownWhenTheClipEndsAndItsCardsAreInTheBinder)
{
    held = {Api::openPack};
    OpenPacks(true);
    driver->Expect("\"Gold Pack\"");
    TapPack("Gold Pack");
    EXPECT_FALSE(engine::input::IsEnabled()) << "taps wait for the opening";
    driver->Expect("packOpeningVideo");
    ASSERT_EQ(Sent("Mobile_OpenPack").size(), 1u);
    EXPECT_EQ(Sent("Mobile_OpenPack")[0].dump(), R"({"cardInstanceId":)" + std::to_string(openedId) + "}");
    ServeHeld(Api::openPack);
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

} // namespace
} // namespace trelm

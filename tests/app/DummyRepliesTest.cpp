#include "engine/storage/Files.h"
#include "gateway/protocol/ResponseInterpreter.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/ChemistryInfo.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/StaticInfo.h"
#include "records/franchise/League.h"

#include <QDir>

#include <gtest/gtest.h>

namespace trelm {
namespace {

using NetworkConfig::NetworkAPIs;

/// The built-in reply of that command, read as the gateway client reads it.
template <typename T>
std::shared_ptr<T> DummyReply(NetworkAPIs api)
{
    const auto text = engine::resources::Load(engine::Format("Data/Dummy{0}ResponseData", api));
    EXPECT_TRUE(text) << engine::EnumName(api).toStdString();
    return text ? ResponseInterpreter::ParseJsonResponseToObject<T>(*text, api, "\"DummyData\"", "NA") : nullptr;
}

TEST(DummyReplies, EachIsTheRecordOfItsCommandAndTheyAreEnoughForASignIn)
{
    CardTeamData data;
    const auto drav = DummyReply<EnterDrav>(NetworkAPIs::enterDrav);
    ASSERT_TRUE(drav);
    EXPECT_TRUE(drav->teamFound);
    const auto leagues = DummyReply<LeagueResponse>(NetworkAPIs::getMyLeagues);
    ASSERT_TRUE(leagues);
    EXPECT_TRUE(leagues->Success && leagues->Leagues);
    const auto info = DummyReply<StaticInfo>(NetworkAPIs::getStaticInfo);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->SearchOptionsFor(FilterKey::SEARCHFEATURE_AUCTIONS)) << "else it would be fetched again";
    EXPECT_TRUE(DummyReply<ChemistryInfo>(NetworkAPIs::getChemistryInfo));
    EXPECT_TRUE(DummyReply<DepthChart>(NetworkAPIs::getDepthChart));
    EXPECT_TRUE(data.depthChart);
    const auto hub = DummyReply<EnterHubData>(NetworkAPIs::getHubEntryData);
    ASSERT_TRUE(hub && hub->wallet);
    for (const auto currency : {CurrencyType::COIN, CurrencyType::POINT, CurrencyType::TRAINING})
        EXPECT_TRUE(hub->wallet->balances.Find(currency)) << "an incomplete wallet signs the player out";
    EXPECT_TRUE(DummyReply<Ping>(NetworkAPIs::ping));

    // A misspelt name would never be found.
    for (const QString& name : QDir(":/assets/Data").entryList(QDir::Files)) {
        const QString command = name.section('.', 0, 0).mid(5).chopped(12);
        EXPECT_TRUE(engine::EnumFromName<NetworkAPIs>(command, Qt::CaseSensitive)) << name.toStdString();
    }
}

} // namespace
} // namespace trelm

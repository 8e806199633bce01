#include "cardteam/SandboxCardTeam.h"

#include "app/utility/ConstantData.h"
#include "cardteam/auctions/AuctionScreen.h"
#include "cardteam/list/CardTeamGateway.h"
#include "ui/list/EmptyStateScreen.h"

#include "engine/widgets/Label.h"

namespace trelm {
namespace {

using ConstantData::SortTypeAuction;

/// The auction house against the sandbox's gateway: every request is held until the test serves it.
class AuctionLoaderTest : public SandboxCardTeam {
protected:
    struct Held {
        std::string command;
        sandbox::Json body;
        CardTeamGateway<AuctionData>::OnReply onReply;
        CardTeamGateway<AuctionData>::OnError onError;
    };

    AuctionLoaderTest()
    {
        UICard::SetPictureLoader([](const QString&, qint64 id, UICard::PictureDone done) { done(QImage(), id); });
        CardTeamGateway<AuctionData>::SetSender([this](NetworkConfig::NetworkAPIs api, const RequestBody& body,
                                                       CardTeamGateway<AuctionData>::OnReply onReply,
                                                       CardTeamGateway<AuctionData>::OnError onError) {
            held.push_back({NetworkConfig::FindMethodConfig(api)->commandName.toStdString(),
                            sandbox::Json::parse(body.Text().toStdString()), std::move(onReply), std::move(onError)});
        });
        screen = Open("auctions/AuctionScreenScene.qml")->findChild<AuctionScreen*>("auctionScreen");
    }
    ~AuctionLoaderTest() override { CardTeamGateway<AuctionData>::SetSender({}); }

    AuctionLoader* Enter(AuctionSubState tab, const StateAdditionalData& data = StateAdditionalData(EStateKey::Menu))
    {
        screen->topNavigationBar()->NavigateTo(int(tab));
        screen->SwitchAuctionSubState(tab, true, true, data);
        driver->Wait(AuctionLoader::kFirstRequestSeconds + 0.1);
        return screen->LoaderOf(
            std::array{EStateKey::AuctionHubBrowse, EStateKey::MyAuction, EStateKey::MyBid}[int(tab)]);
    }

    /// Answers the oldest held request from the sandbox.
    void ServeOne()
    {
        ASSERT_FALSE(held.empty());
        Held request = std::move(held.front());
        held.erase(held.begin());
        request.onReply(Reply<AuctionData>(request.command, request.body));
        driver->Settle();
    }

    static QString EmptyText(AuctionLoader* loader)
    {
        return loader->emptyStateObject()->isVisible() ? loader->emptyStateObject()->emptyStateText()->Text() : "";
    }

    AuctionScreen* screen = nullptr;
    std::vector<Held> held;
};

TEST_F(AuctionLoaderTest, BrowseOpensAscendingByTimeLeftInTheListAndDropsEndedAuctions)
{
    AuctionLoader* browse = Enter(AuctionSubState::Browse);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].command, "Mobile_SearchAuctions");
    EXPECT_EQ(held[0].body.dump(), R"({"filters":[],"itemName":""})");
    ServeOne();
    EXPECT_EQ(browse->SortTypeIndex(), int(SortTypeAuction::TIME_REMAINING));
    EXPECT_EQ(browse->ViewTypeIndex(), 0);
    EXPECT_TRUE(browse->auctionVerticalScroll()->isVisible());
    const auto& shown = browse->ShownAuctions();
    ASSERT_GT(shown.size(), 10u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GT(shown[i]->SecondsRemaining, 0);
        if (i > 0) {
            EXPECT_LE(shown[i - 1]->SecondsRemaining, shown[i]->SecondsRemaining);
        }
    }
}

} // namespace
} // namespace trelm

#pragma once

#include "cardteam/SandboxCardTeam.h"
#include "cardteam/auctions/PlaceBidPopupData.h"

#include "cardteam/auctions/PlaceBidPopup.h"
#include "cardteam/detail/PlayerDetailLoad.h"
#include "cardteam/detail/PlayerDetailScreen.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/ChemistryInfo.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/StaticInfo.h"

#include "app/Boot.h"
#include "app/GameManager.h"
#include "app/popups/PopupManager.h"
#include "ui/shell/Shell.h"

#include <fmt/format.h>

namespace trelm {

/// The card detail over the app's shell, its requests held until the test answers them from the sandbox, as a
/// network answers a moment later and in any order.
class DetailTest : public SandboxCardTeam {
protected:
    struct Held {
        NetworkConfig::NetworkAPIs api;
        std::string command;
        sandbox::Json body;
        std::function<void(const QByteArray& replyText)> onText;
        std::function<void(const NetworkError&)> onError;
    };

    DetailTest()
    {
        Boot();
        driver->Settle();
        Hold<AuctionData, ItemAuctionSale, EligiblePlayerPage, ItemStats, SetPlayerToDepthChart, DepthChart,
             EnterHubData, TerminateAuctionData, PostAuction>();
        data = CardTeamData::Current();
        data->staticInfo = Reply<StaticInfo>("Mobile_GetStaticInfo", sandbox::Json::object());
        data->chemistryInfo = Reply<ChemistryInfo>("Mobile_GetChemistryInfo", sandbox::Json::object());
        Reply<DepthChart>("Mobile_GetDepthChart", sandbox::Json::object()); // installs itself
    }
    ~DetailTest() override
    {
        // The shell's managers end with the application and do not unregister; later suites boot none.
        SetShell(nullptr);
        Release<AuctionData, ItemAuctionSale, EligiblePlayerPage, ItemStats, SetPlayerToDepthChart, DepthChart,
                EnterHubData, TerminateAuctionData, PostAuction>();
    }

    /// Every request for these replies is held; its answer is read as the session reads a reply.
    template <typename... Replies>
    void Hold()
    {
        (CardTeamGateway<Replies>::SetSender([this](NetworkConfig::NetworkAPIs api, const RequestBody& body,
                                                    typename CardTeamGateway<Replies>::OnReply onReply,
                                                    typename CardTeamGateway<Replies>::OnError onError) {
             held.push_back({api, NetworkConfig::FindMethodConfig(api)->commandName.toStdString(),
                             sandbox::Json::parse(body.Text().toStdString()),
                             [onReply, onError](const QByteArray& text) {
                                 auto record = std::make_shared<Replies>();
                                 QString error;
                                 if (!engine::json::Read(text, *record, &error))
                                     return onError({"Server Error", error, 0, {}});
                                 record->Init();
                                 onReply(std::move(record));
                             },
                             onError});
         }),
         ...);
    }
    template <typename... Replies>
    void Release()
    {
        (CardTeamGateway<Replies>::SetSender({}), ...);
    }

    /// The scene, under the shell's popups, toasts and overlay.
    template <typename Screen>
    Screen* OpenScene(const QString& scene, const char* name)
    {
        QQuickItem* opened = Open(scene);
        if (auto* kept = application->Canvas().findChild<QQuickItem*>("DontDestroyOnLoad"))
            kept->stackAfter(opened);
        return opened->findChild<Screen*>(name);
    }

    /// Answers the held request at that place from the sandbox.
    void Serve(std::size_t place = 0)
    {
        ASSERT_LT(place, held.size());
        Held request = std::move(held[place]);
        held.erase(held.begin() + std::ptrdiff_t(place));
        served.push_back(request.command);
        const auto reply = server.Command(sandbox::MainPersona(), request.command, request.body);
        request.onText(QByteArray::fromStdString(reply.dump()));
        driver->Settle();
    }
    /// Answers the held request at that place with the text given, as a peer might.
    void Answer(std::size_t place, const sandbox::Json& reply)
    {
        ASSERT_LT(place, held.size());
        Held request = std::move(held[place]);
        held.erase(held.begin() + std::ptrdiff_t(place));
        served.push_back(request.command);
        request.onText(QByteArray::fromStdString(reply.dump()));
        driver->Settle();
    }
    void ServeAll()
    {
        while (!held.empty())
            Serve();
    }
    /// The held request of that command, which the test answers itself; fails when there is none.
    const Held* Find(const std::string& command) const
    {
        const auto found = std::ranges::find(held, command, &Held::command);
        return found == held.end() ? nullptr : &*found;
    }
    std::size_t PlaceOf(const std::string& command) const
    {
        return std::size_t(std::ranges::find(held, command, &Held::command) - held.begin());
    }
    std::vector<std::string> HeldCommands() const
    {
        std::vector<std::string> commands;
        for (const Held& request : held)
            commands.push_back(request.command);
        return commands;
    }

    /// The binder's cards as the gateway lists them, best first.
    std::vector<std::shared_ptr<PlayerCard>> Binder(int count = 400)
    {
        return Reply<BinderData>(
                   "Mobile_GetBinderPage",
                   {{"count", count}, {"filterNodeList", sandbox::Json::array()}, {"offset", 0}, {"sort", 3}})
            ->Deck;
    }
    std::shared_ptr<PlayerCard> FirstOfType(ECardType type)
    {
        for (const auto& card : Binder())
            if (card->Type == type)
                return card;
        ADD_FAILURE() << "the binder has no card of that type";
        return nullptr;
    }

    /// Enters the detail as the state does, from a card tile of the binder or an auction tile.
    void Enter(PlayerDetailScreen* screen, EStateKey key, std::shared_ptr<AuctionDetail> auction, int index = -1)
    {
        load.Start(
            key, index, std::move(auction), [screen](const PlayerStatsList* stats) { screen->InitStatsScreen(stats); },
            [this, screen](const PlayerDetailLoad::Joined& result) {
                ++joins;
                screen->InitPlayerCardDetails(result);
            },
            [](const NetworkError& error) { PopupManager::Instance()->DisplayServerErrorPopup(error); });
    }
    static std::shared_ptr<AuctionDetail> Around(std::shared_ptr<PlayerCard> card)
    {
        auto auction = std::make_shared<AuctionDetail>();
        auction->Card = std::move(card);
        return auction;
    }

    /// Puts a binder card on auction as the player, and gives the auction as the player's list has it.
    std::shared_ptr<AuctionDetail> PostOnAuction(const PlayerCard& card)
    {
        server.Command(
            sandbox::MainPersona(), "Mobile_PostAuction",
            {{"itemInstanceId", card.CardInstanceId}, {"auctionMinutes", 60}, {"startBid", 500}, {"buyout", 5000}});
        const auto posted = Reply<AuctionData>("Mobile_GetPostedAuctions", sandbox::Json::object());
        for (const auto& auction : posted->Details)
            if (auction->Card && auction->Card->CardInstanceId == card.CardInstanceId)
                return auction;
        ADD_FAILURE() << "the posted auction is not listed";
        return nullptr;
    }
    /// The bid window in its add-to-set form, opened for the card as the set binder view's tile opens it.
    PlaceBidPopup* OpenAddToSet(std::shared_ptr<PlayerCard> card)
    {
        const ShellHooks shell = Hooks();
        Hooks().currentStateKey = [] { return EStateKey::SetsBinderViewState; };
        auto request = std::make_shared<PlaceBidPopupData>();
        request->popupTitle = "L_add_to_set_CTA";
        request->descriptionText = "L_Add_Card_Binder_Desc";
        request->cardDetails = std::move(card);
        auto* window = qobject_cast<PlaceBidPopup*>(PopupManager::Instance()->OpenPopUp(request));
        driver->Settle(1);
        Hooks() = shell;
        return window;
    }

    /// Whether the text comes on screen within a second, popups and toasts having slid in.
    bool Shows(const QString& text)
    {
        return driver->WaitFor([&] { return driver->Shows('"' + text + '"'); }, 1);
    }

    CardTeamData* data = nullptr;
    std::vector<Held> held;
    std::vector<std::string> served;
    PlayerDetailLoad load;
    int joins = 0;
};

} // namespace trelm

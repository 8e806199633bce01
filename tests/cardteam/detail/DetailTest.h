#pragma once

#include "cardteam/SandboxCardTeam.h"

#include "cardteam/detail/CardRequests.h"
#include "cardteam/detail/PlayerDetailLoad.h"
#include "cardteam/detail/PlayerDetailScreen.h"
#include "gateway/records/cardteam/CardTeamData.h"
#include "gateway/records/cardteam/ChemistryInfo.h"
#include "gateway/records/cardteam/DepthChart.h"
#include "gateway/records/cardteam/StaticInfo.h"

#include "app/Boot.h"
#include "app/GameManager.h"
#include "app/popups/PopupManager.h"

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
        CardRequests::OnText onText;
        CardRequests::OnError onError;
    };

    DetailTest()
    {
        Boot();
        driver->Settle();
        CardRequests::SetSender([this](NetworkConfig::NetworkAPIs api, const RequestBody& body,
                                       CardRequests::OnText onText, CardRequests::OnError onError) {
            held.push_back({api, NetworkConfig::FindMethodConfig(api)->commandName.toStdString(),
                            sandbox::Json::parse(body.Text().toStdString()), std::move(onText), std::move(onError)});
        });
        data = CardTeamData::Current();
        data->staticInfo = Reply<StaticInfo>("Mobile_GetStaticInfo", sandbox::Json::object());
        data->chemistryInfo = Reply<ChemistryInfo>("Mobile_GetChemistryInfo", sandbox::Json::object());
        Reply<DepthChart>("Mobile_GetDepthChart", sandbox::Json::object()); // installs itself
    }
    ~DetailTest() override { CardRequests::SetSender({}); }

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

    CardTeamData* data = nullptr;
    std::vector<Held> held;
    std::vector<std::string> served;
    PlayerDetailLoad load;
    int joins = 0;
};

} // namespace trelm

// What the card-team code asks of the app: the gateway session, pictures, crests and the persona.
#include "app/ShellWiring.h"

#include "app/images/AssetManager.h"

#include "cardteam/auctions/AuctionCard.h"
#include "cardteam/auctions/PostAuctionPopup.h"
#include "cardteam/binder/BinderLoader.h"
#include "cardteam/card/UICard.h"
#include "cardteam/detail/PlayerInfoScreen.h"
#include "cardteam/filters/FilterUIBuilder.h"
#include "cardteam/list/CardTeamGateway.h"
#include "records/cardteam/CardSets.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/ItemStats.h"

#include "gateway/client/NetworkManager.h"

namespace trelm {
namespace {

/// Sends one command on the session; without one the request fails as an unanswered one would.
template <typename T>
void Post(NetworkConfig::NetworkAPIs api, const RequestBody& body, std::function<void(std::shared_ptr<T>)> onSuccess,
          std::function<void(const NetworkError&)> onError)
{
    if (NetworkManager* network = NetworkManager::Instance())
        network->PostJsonRequest<T>(api, std::move(onSuccess), std::move(onError), body);
    else
        onError({"L_NO_RESPONSE_DESC", {}, 0, api});
}

/// The card-team screens' sender of that reply type goes through the session.
template <typename T>
void Wire()
{
    CardTeamGateway<T>::SetSender([](NetworkConfig::NetworkAPIs api, const RequestBody& body,
                                     typename CardTeamGateway<T>::OnReply onReply,
                                     typename CardTeamGateway<T>::OnError onError) {
        Post<T>(api, body, std::move(onReply), std::move(onError));
    });
}

} // namespace

void FillCardTeamHooks()
{
    Wire<AuctionData>();
    Wire<BidOnAuction>();
    Wire<MyPacks>();
    Wire<OpenPackResponse>();
    Wire<DraftPackPickResponse>();
    Wire<EligiblePlayerPage>();
    Wire<BinderData>();
    Wire<SetBase>();
    Wire<SetDetails>();
    Wire<SetDetailData>();
    Wire<EligibleCardSetsForCard>();
    // The card detail's and the compare screen's.
    Wire<ItemAuctionSale>();
    Wire<ItemStats>();
    Wire<SetPlayerToDepthChart>();
    Wire<DepthChart>();
    Wire<EnterHubData>();
    Wire<TerminateAuctionData>();
    Wire<PostAuction>();
    // A card put up for sale from its detail goes through the posting sheet.
    PlayerInfoScreen::SetPostAuctionForm(&PostAuctionPopup::Open);
    UICard::SetPictureLoader([](const QString& reference, qint64 id, const QString& type, UICard::PictureDone done) {
        AssetManager::LoadTextureAsyncViaCDN(reference, id, type, std::move(done));
    });
    UICard::SetPictureRecall(&AssetManager::GetLoadedTexture);
    UICard::SetCrestLookup([](qint64 teamId) { return AssetManager::GetTeamImage(teamId); });
    AuctionCard::SetPersonaLookup([] {
        const NetworkManager* network = NetworkManager::Instance();
        const auto persona = network ? network->GetSelectedPersona() : std::nullopt;
        return persona ? persona->personaId : QString();
    });
    BinderLoader::SetPageRequest(
        [](const RequestBody& body, BinderLoader::OnPage onPage, BinderLoader::OnError onError) {
            Post<BinderData>(NetworkConfig::NetworkAPIs::getBinderPage, body, std::move(onPage), std::move(onError));
        });
    FilterUIBuilder::SetFilterDataRequest([](FilterUIBuilder::OnFilterData onData, FilterUIBuilder::OnError onError) {
        Post<DeckFilter>(NetworkConfig::NetworkAPIs::getBinderFilterData, {}, std::move(onData), std::move(onError));
    });
}

} // namespace trelm

#include "SetsAuctionView.h"

#include "gateway/records/cardteam/CardBodies.h"

namespace trelm {

void SetsAuctionView::OnEnterAuction(const StateAdditionalData& data, bool isEnterState)
{
    AuctionLoader* loader = auctionLoader();
    if (isEnterState)
        loader->ResetScreen(AuctionType::Browse);
    // Without ids nothing is sent, and the empty panel says so.
    const auto body = data.As<SearchAuctionsItemId_PostBody>();
    loader->SearchItemIds(body ? *body : SearchAuctionsItemId_PostBody{});
}

void SetsAuctionView::OnSwipeHandler(const SwipeGestureData& gesture)
{
    auctionLoader()->OnSwipeHandler(gesture);
}

} // namespace trelm

#include "SetsAuctionView.h"

#include "records/cardteam/CardBodies.h"

namespace trelm {

void SetsAuctionView::OnEnterAuction(const StateAdditionalData& data, bool isEnterState)
{
    AuctionLoader* loader = auctionLoader();
    if (isEnterState)
        loader->ResetScreen(AuctionType::Browse);
    // Every visit starts from empty lists: what the last one showed may have been bought or run out since.
    for (DynamicScroll* list : {loader->auctionVerticalScroll(), loader->auctionGridScroll(), loader->wideGridScroll()})
        if (list)
            list->Clear();
    // Without ids nothing is sent, and the empty panel says so.
    const auto body = data.As<SearchAuctionsItemId_PostBody>();
    loader->SearchItemIds(body ? *body : SearchAuctionsItemId_PostBody{});
}

void SetsAuctionView::OnSwipeHandler(const SwipeGestureData& gesture)
{
    auctionLoader()->OnSwipeHandler(gesture);
}

} // namespace trelm

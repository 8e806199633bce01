#pragma once

#include "cardteam/auctions/AuctionFilterBar.h"
#include "cardteam/auctions/AuctionLoader.h"
#include "ui/bars/TopBarDisplay.h"

namespace trelm {

/// The tab that an auction state stands for.
NAMED_ENUM(AuctionSubState, Browse, MyAuction, MyBid);

/// The auction house: a tab bar over three lists, the market's search, the player's auctions and their bids. Each
/// tab is a state; a tab's list shows while its tab is the current one.
class AuctionScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    SCENE_REF(trelm::AuctionLoader, browserLoader)
    SCENE_REF(trelm::AuctionLoader, myAuctionLoader)
    SCENE_REF(trelm::AuctionLoader, myBidsLoader)
    SCENE_REF(QQuickItem, auctionNavigationBar)

public:
    static constexpr int browseBtnIndex = 0;
    static constexpr int myAuctionBtnIndex = 1;
    static constexpr int myBidBtnIndex = 2;

    using Component::Component;

    /// From the tab states: on entry (`state` and `isEnterState`) the tab's list starts afresh with the entry data, on
    /// resume it reloads; off does nothing, the list stopping its reloads once it is hidden.
    void SwitchAuctionSubState(AuctionSubState action, bool state, bool isEnterState, const StateAdditionalData& data);
    void SetAuctionNavigationBarVisibility(bool visibility);
    /// Highlights Browse without running its action.
    void ResetTopNavigationBar();
    /// The card detail opening (`visibility`) or closing over the list of that state.
    void Setup(bool visibility, EStateKey eStateKey);
    void OnSwipeHandler(const SwipeGestureData& gestureData);

    AuctionLoader* BrowserLoader() const { return browserLoader(); }
    /// The list of a tab state, or null for another state.
    AuctionLoader* LoaderOf(EStateKey key) const;

protected:
    void Start() override;
};

} // namespace trelm

#pragma once

#include "cardteam/auctions/AuctionFilterBar.h"
#include "cardteam/auctions/AuctionLoader.h"

#include "shell/EStateKey.h"
#include "ui/gestures/GestureData.h"

namespace trelm {

/// The market's auctions of the cards that fit an empty position of a set, asked for by their item ids. It is an
/// auction list of its own inside the sets screen: its sort and view return to the defaults on entry only, and
/// every showing asks again with the same ids.
class SetsAuctionView : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::AuctionLoader, auctionLoader)

public:
    using Component::Component;

    /// Shows the auctions of the item ids in the entry data's search body, or the empty panel without one.
    void OnEnterAuction(const StateAdditionalData& data, bool isEnterState);
    void OnSwipeHandler(const SwipeGestureData& gesture);
};

} // namespace trelm

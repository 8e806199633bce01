#pragma once

#include "records/cardteam/Auctions.h"

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace trelm {

/// One running auction of the item: its bids, current bid, buy-now price and a countdown that follows the sale.
class ActiveSaleTuple : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, timeLeftText)
    SCENE_REF(engine::Picture, timerLeftIcon)
    SCENE_STATE(QString, bidCountText, SetBidCountText)
    SCENE_STATE(QString, currentBidText, SetCurrentBidText)
    SCENE_STATE(QString, buyNowPriceText, SetBuyNowPriceText)

public:
    using Component::Component;

    /// The sales record counts the sale down; the row keeps it alive and reads it once a second.
    void SetActiveAuctionData(std::shared_ptr<ItemAuctionSale> sales, std::size_t index);
    void UpdateActiveAuctionTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerUpdate(int seconds);
    const ActiveAuction* Sale() const;

    std::shared_ptr<ItemAuctionSale> m_sales;
    std::size_t m_index = 0;
};

} // namespace trelm

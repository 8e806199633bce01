#pragma once

#include "cardteam/card/UICard.h"
#include "records/cardteam/Auctions.h"
#include "shell/EStateKey.h"

#include "engine/widgets/Label.h"

namespace trelm {

/// The tile of one auction: the card itself, the current bid, the buy-now price, the bids so far and a live
/// countdown; on the list of the player's bids, whether they are winning or have won.
class AuctionCard : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, playerCard)
    SCENE_REF(engine::Label, auctionTimeText)
    SCENE_REF(engine::Picture, auctionTimeIcon)
    SCENE_STATE(QString, playerName, SetPlayerName)
    SCENE_STATE(QString, positionLine, SetPositionLine)
    SCENE_STATE(QString, bidText, SetBidText)
    SCENE_STATE(QString, buyNowText, SetBuyNowText)
    SCENE_STATE(QString, bidCountText, SetBidCountText)
    /// None, Winning or Losing; only on the list of the player's bids.
    SCENE_STATE(int, standing, SetStanding, 0)
    SCENE_STATE(QString, standingKey, SetStandingKey)
    DYNAMIC_SCROLL_TUPLE(AuctionDetail)

public:
    enum Standing { None, Winning, Losing };
    Q_ENUM(Standing)

    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<AuctionDetail>& auction, int index);

    const std::shared_ptr<AuctionDetail>& auctionDetail() const { return m_auction; }
    /// Opens the auction's detail, returning to the list it came from.
    void OnSelected() override;
    /// The list that the detail returns to: the auction list that the tile stands in, else the auction house.
    EStateKey GetBackState() const;
    int Index() const { return m_index; }
    /// The selected persona's id, or empty; the tile asks for it when it needs to know who is winning.
    using PersonaLookup = std::function<QString()>;
    static void SetPersonaLookup(PersonaLookup lookup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachTimerUpdate();
    void DetachTimerUpdate();
    void OnTimerUpdate(int seconds);
    void UpdateAuctionTime();
    void ShowStanding();

    std::shared_ptr<AuctionDetail> m_auction;
    int m_index = -1;
    bool m_isTimerAttached = false;
};

} // namespace trelm

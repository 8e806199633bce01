#pragma once

#include "records/cardteam/Auctions.h"

#include <QPointer>
#include <QQuickItem>

namespace trelm {

/// What a tapped tile hands the card detail: its place in an auction list (-1 elsewhere), the auction to show (outside
/// auction lists one holding only the card) and the tile itself.
struct PlayerDetailEntry {
    int index = -1;
    std::shared_ptr<AuctionDetail> auctionDetail;
    QPointer<QQuickItem> card;

    /// A card tile's entry: an auction made on the phone around the card.
    static std::shared_ptr<PlayerDetailEntry> OfCard(std::shared_ptr<PlayerCard> card, QQuickItem* tile)
    {
        auto auction = std::make_shared<AuctionDetail>();
        auction->Card = std::move(card);
        return std::make_shared<PlayerDetailEntry>(PlayerDetailEntry{-1, std::move(auction), tile});
    }
};

} // namespace trelm

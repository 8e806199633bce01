/*
 * Carries one bid or purchase to the window that confirms it: the price, the auction, the card,
 * the texts to show and the callback for the outcome.
 */
#pragma once

#include "ui/popup/PopUpData.h"

#include <QString>
#include <functional>
#include <memory>

namespace trelm {

struct PlayerCard;

/// A bid or a purchase to confirm.
struct PlaceBidPopupData : PopUpData {
    PlaceBidPopupData() : PopUpData(EPopupType::PlaceBidPopup) {}

    quint32 nextBidAmount = 0;
    qint64 auctionId = 0;
    bool isBuyNowAvailable = false;
    std::shared_ptr<PlayerCard> cardDetails;
    std::function<void(bool)> onPlaceBid;
    QString confirmationButtonText;
    QString descriptionText;
    QString popupTitle;
};

} // namespace trelm

#pragma once

#include <QtGlobal>

#include <span>

namespace trelm {
struct AuctionBidIncrements;
}

/// The auction house's bid steps, from the static data's rows ordered by rising lower bound.
namespace trelm::Utility {

/// The step up from a bid: the increment of the last row whose lower bound is at most the bid; 0 with none.
quint32 GetCurrentBidIncrement(quint64 currentBid, std::span<const AuctionBidIncrements> rows);
/// The step down: of the last row whose lower bound is below the bid, so that at a row's bound it is the lower row's.
quint32 GetCurrentBidDecrement(quint64 currentBid, std::span<const AuctionBidIncrements> rows);

/// The same over the current static data; 0 without it.
quint32 GetCurrentBidIncrement(quint64 currentBid);
quint32 GetCurrentBidDecrement(quint64 currentBid);

} // namespace trelm::Utility

/*
 * Picks the auction's bid steps by searching the rows from the end, which gives the right one only
 * while they rise by lower bound. The overloads without rows run the same search over the current
 * static data.
 */
#include "shell/utility/BidSteps.h"

#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/StaticInfo.h"

#include <algorithm>

namespace trelm::Utility {
namespace {

std::span<const AuctionBidIncrements> CurrentRows()
{
    // The span only points into the static info's rows, so use it at once and do not store it.
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    return info ? std::span<const AuctionBidIncrements>(info->AuctionBidIncrements)
                : std::span<const AuctionBidIncrements>();
}

/// The increment of the last row that the test admits, scanning from the top.
template <typename Admits>
quint32 LastAdmitted(std::span<const AuctionBidIncrements> rows, Admits admits)
{
    const auto row = std::find_if(rows.rbegin(), rows.rend(), admits);
    return row == rows.rend() ? 0 : row->Increment;
}

} // namespace

quint32 GetCurrentBidIncrement(quint64 currentBid, std::span<const AuctionBidIncrements> rows)
{
    return LastAdmitted(rows,
                        [currentBid](const AuctionBidIncrements& row) { return row.BidLowerBound <= currentBid; });
}

// With rows at bounds 0 and 1000, a bid of 1000 steps up by the second row's increment but down by
// the first's.
quint32 GetCurrentBidDecrement(quint64 currentBid, std::span<const AuctionBidIncrements> rows)
{
    return LastAdmitted(rows, [currentBid](const AuctionBidIncrements& row) { return row.BidLowerBound < currentBid; });
}

quint32 GetCurrentBidIncrement(quint64 currentBid)
{
    return GetCurrentBidIncrement(currentBid, CurrentRows());
}

quint32 GetCurrentBidDecrement(quint64 currentBid)
{
    return GetCurrentBidDecrement(currentBid, CurrentRows());
}

} // namespace trelm::Utility

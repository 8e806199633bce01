/*
 * Fills one auction row from a shared sales record and keeps its countdown current. The row stores
 * the record and an index and looks the auction up afresh at each use, so it keeps no pointer into
 * the list between calls. While enabled it listens to the shared timer, and a tick redraws the
 * time left a frame later.
 */
#include "cardteam/detail/ActiveSaleTuple.h"

#include "cardteam/shell/CardTeamShell.h"
#include "shell/utility/Utility.h"

#include "engine/core/Numbers.h"

namespace trelm {

void ActiveSaleTuple::SetActiveAuctionData(std::shared_ptr<ItemAuctionSale> sales, std::size_t index)
{
    m_sales = std::move(sales);
    m_index = index;
    const ActiveAuction* sale = Sale();
    // Without an auction the texts stay as they were.
    if (!sale)
        return;
    SetBidCountText(QString::number(sale->NumberOfBids));
    // Before the first bid the starting bid stands in: a current bid of 0 with a start of 500
    // shows 500.
    SetCurrentBidText(engine::FormatN0(sale->CurrentBid > 0 ? sale->CurrentBid : sale->StartingBid));
    SetBuyNowPriceText(engine::FormatN0(sale->BuyoutPrice));
    UpdateActiveAuctionTimer();
}

void ActiveSaleTuple::UpdateActiveAuctionTimer()
{
    if (const ActiveAuction* sale = Sale())
        Utility::FormatTextComponentForTimeString(timerLeftIcon(), timeLeftText(), sale->SecondsRemaining);
}

const ActiveAuction* ActiveSaleTuple::Sale() const
{
    return m_sales && m_index < m_sales->ActiveAuctions.size() ? &m_sales->ActiveAuctions[m_index] : nullptr;
}

void ActiveSaleTuple::OnEnable()
{
    if (auto* timer = cardteam::TimerUpdates())
        timer->Add(this, &ActiveSaleTuple::OnTimerUpdate);
}

void ActiveSaleTuple::OnDisable()
{
    if (auto* timer = cardteam::TimerUpdates())
        timer->Remove(this, &ActiveSaleTuple::OnTimerUpdate);
}

void ActiveSaleTuple::OnTimerUpdate(int /*seconds*/)
{
    // After the sales record's own count of the same tick.
    if (IsActiveInHierarchy())
        StartCoroutine(Utility::CallFunctionAfterNextFrame(Guarded([this] { UpdateActiveAuctionTimer(); })));
}

} // namespace trelm

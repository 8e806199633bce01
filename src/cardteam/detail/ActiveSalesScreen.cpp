/*
 * Builds a row from the template for each running auction and destroys the rows on exit; a flag
 * blocks a second fill until then.
 */
#include "cardteam/detail/ActiveSalesScreen.h"

#include "engine/scene/Template.h"

namespace trelm {
namespace {

const engine::Template kRow(":/Trelm/CardTeam/detail/ActiveSaleTupleView.qml");

} // namespace

void ActiveSalesScreen::InitActiveSalesScreen(const std::shared_ptr<ItemAuctionSale>& sales)
{
    // An empty list returns before the flag is set, so a later call that brings auctions can still
    // fill the tab.
    if (m_isInitialized || !sales || sales->ActiveAuctions.empty())
        return;
    m_isInitialized = true;
    m_activeSales.clear();
    for (std::size_t i = 0; i < sales->ActiveAuctions.size(); ++i) {
        auto* row = kRow.Instantiate<ActiveSaleTuple>(contentParent());
        if (!row)
            continue;
        row->SetActiveAuctionData(sales, i);
        row->SetActive(true);
        m_activeSales.append(row);
    }
}

void ActiveSalesScreen::OnExitScreen()
{
    for (ActiveSaleTuple* row : std::as_const(m_activeSales))
        engine::Destroy(row);
    m_activeSales.clear();
    m_isInitialized = false;
}

} // namespace trelm

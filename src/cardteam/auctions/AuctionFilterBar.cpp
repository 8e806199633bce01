#include "cardteam/auctions/AuctionFilterBar.h"

#include "cardteam/auctions/AuctionLoader.h"
#include "cardteam/list/SortChoice.h"

#include "engine/core/Log.h"

namespace trelm {

void AuctionFilterBar::SwitchLoader(AuctionLoader* loader)
{
    m_auctionLoader = loader;
    Init(loader);
    // The view shows the order and view buttons by this.
    SetIsBrowse(loader && loader->auctionType() == AuctionType::Browse);
}

void AuctionFilterBar::OnChangeViewButtonClicked()
{
    FilterBarBase::OnChangeViewButtonClicked();
    engine::log::Info("Auction: Change View Button Clicked");
}

void AuctionFilterBar::OnSortTypeButtonClicked()
{
    if (!m_auctionLoader)
        return;
    const QStringList options = m_auctionLoader->auctionType() == AuctionType::Browse
                                    ? TextsOf(ConstantData::SortTypeAuctionMap)
                                    : TextsOf(ConstantData::SortTypeStateMap);
    OpenSortChoice("L_Sort_By", options, m_auctionLoader->SortTypeIndex(),
                   Guarded([this](int index) { UpdateSortType(index); }));
}

void AuctionFilterBar::OnSortOrderingButtonClicked()
{
    if (!m_auctionLoader)
        return;
    OpenSortChoice("L_Order_By", TextsOf(ConstantData::SortOrderingMap), m_auctionLoader->SortOrderIndex(),
                   Guarded([this](int index) { UpdateSortOrder(index); }));
}

void AuctionFilterBar::UpdateSortType(int index)
{
    if (!m_auctionLoader)
        return;
    m_auctionLoader->SetSortTypeIndex(index);
    if (m_auctionLoader->auctionType() == AuctionType::Browse)
        m_auctionLoader->SortAuctionData(index, m_auctionLoader->SortOrderIndex(), true);
    else
        m_auctionLoader->SortAuctionDataByState(index);
}

void AuctionFilterBar::UpdateSortOrder(int index)
{
    FilterBarBase::UpdateSortOrder(index);
    if (m_auctionLoader)
        m_auctionLoader->SortAuctionData(m_auctionLoader->SortTypeIndex(), index, true);
}

} // namespace trelm

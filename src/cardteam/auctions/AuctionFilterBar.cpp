/*
 * Ties the sort popup to one auction list at a time and turns a choice into a rearrangement of
 * that list's last reply. SwitchLoader comes first, since the texts and the effect of a choice
 * both depend on the loader's auction type.
 */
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

QStringList AuctionFilterBar::SortTexts() const
{
    return m_auctionLoader && m_auctionLoader->auctionType() != AuctionType::Browse
               ? TextsOf(ConstantData::SortTypeStateMap)
               : TextsOf(ConstantData::SortTypeAuctionMap);
}

void AuctionFilterBar::OnSortChosen()
{
    // The sort index names a field on Browse and goes with the order index; elsewhere it names a
    // state and the order plays no part.
    if (!m_auctionLoader)
        return;
    if (m_auctionLoader->auctionType() == AuctionType::Browse)
        m_auctionLoader->SortAuctionData(m_auctionLoader->SortTypeIndex(), m_auctionLoader->SortOrderIndex(), true);
    else
        m_auctionLoader->SortAuctionDataByState(m_auctionLoader->SortTypeIndex());
}

} // namespace trelm

#pragma once

#include "cardteam/list/SortChoiceBar.h"

namespace trelm {

class AuctionLoader;

/// The bar of an auction list: the sort popup, and on Browse the order popup and the list and grid switch. A choice
/// rearranges the shown reply; it asks the gateway nothing.
class AuctionFilterBar : public trelm::SortChoiceBar {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, isBrowse, SetIsBrowse, true)

public:
    using SortChoiceBar::SortChoiceBar;

    /// Drives that list, showing the order and view buttons only on Browse.
    void SwitchLoader(AuctionLoader* loader);

    AuctionLoader* auctionLoader() const { return m_auctionLoader; }

protected:
    void OnChangeViewButtonClicked() override;
    /// Browse sorts by the auctions' fields; My Auctions and My Bids choose a state.
    QStringList SortTexts() const override;
    void OnSortChosen() override;

private:
    AuctionLoader* m_auctionLoader = nullptr;
};

} // namespace trelm

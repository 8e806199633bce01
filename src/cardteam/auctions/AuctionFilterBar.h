#pragma once

#include "cardteam/list/FilterBarBase.h"

namespace trelm {

class AuctionLoader;

/// The bar of an auction list: the sort popup, and on Browse the order popup and the list and grid switch. A choice
/// rearranges the shown reply; it asks the gateway nothing.
class AuctionFilterBar : public trelm::FilterBarBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(bool, isBrowse, SetIsBrowse, true)

public:
    using FilterBarBase::FilterBarBase;

    /// Drives that list, showing the order and view buttons only on Browse.
    void SwitchLoader(AuctionLoader* loader);
    void UpdateSortType(int index);

    AuctionLoader* auctionLoader() const { return m_auctionLoader; }

protected:
    void OnChangeViewButtonClicked() override;
    void OnSortTypeButtonClicked() override;
    void OnSortOrderingButtonClicked() override;
    void UpdateSortOrder(int index) override;

private:
    AuctionLoader* m_auctionLoader = nullptr;
};

} // namespace trelm

#pragma once

#include "cardteam/detail/ActiveSaleTuple.h"

namespace trelm {

/// The running auctions of the card's item, a row each with a live countdown.
class ActiveSalesScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where the rows go.
    SCENE_REF(QQuickItem, contentParent)

public:
    using Component::Component;

    /// Fills once per shown card; an empty list leaves the tab as it was.
    void InitActiveSalesScreen(const std::shared_ptr<ItemAuctionSale>& sales);
    void OnExitScreen();
    bool isInitialized() const { return m_isInitialized; }
    const QList<ActiveSaleTuple*>& activeSales() const { return m_activeSales; }

private:
    QList<ActiveSaleTuple*> m_activeSales;
    bool m_isInitialized = false;
};

} // namespace trelm

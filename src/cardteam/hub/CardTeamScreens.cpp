#include "cardteam/hub/CardTeamScreens.h"

#include <QMetaObject>

namespace trelm {
namespace {

/// The name each tab's screen answers to, by tab.
const char* const kTabNames[] = {"auctionScreen", "binder", "sets", "packs"};

} // namespace

AuctionScreen* CardTeamScreens::auctionScreen() const
{
    return qobject_cast<AuctionScreen*>(m_tabs[AuctionHub].Item());
}

BinderLoader* CardTeamScreens::binderLoader() const
{
    return qobject_cast<BinderLoader*>(m_tabs[Binder].Item());
}

SetsLoader* CardTeamScreens::setsLoader() const
{
    return qobject_cast<SetsLoader*>(m_tabs[Sets].Item());
}

PacksLoader* CardTeamScreens::packsLoader() const
{
    return qobject_cast<PacksLoader*>(m_tabs[Packs].Item());
}

void CardTeamScreens::Awake()
{
    // The bar's current tab changes before the tap's state switch runs, so the states find the new tab's screen made.
    connect(topNavigationBar(), &Component::sceneStateChanged, this, &CardTeamScreens::FollowCurrentTab);
    FollowCurrentTab();
}

void CardTeamScreens::OnDestroy()
{
    for (engine::OnDemandItem& tab : m_tabs)
        tab.Release();
}

FilterContainer* CardTeamScreens::TabFilter(std::size_t tab) const
{
    switch (tab) {
    case AuctionHub:
        if (AuctionScreen* screen = auctionScreen(); screen && screen->BrowserLoader())
            return &screen->BrowserLoader()->filterContainer();
        return nullptr;
    case Binder:
        return binderLoader() ? &binderLoader()->filterContainer() : nullptr;
    case Sets:
        return setsLoader() ? &setsLoader()->filterContainer() : nullptr;
    default:
        return nullptr;
    }
}

void CardTeamScreens::FollowCurrentTab()
{
    const int current = topNavigationBar()->CurrentIndex();
    if (current < 0 || current >= int(kTabCount) || current >= tabSlots().size() || current >= m_tabViews.size())
        return;
    const auto tab = std::size_t(current);
    QQuickItem* slot = tabSlots()[current];
    if (m_tabs[tab].Make(slot, m_tabViews[current], {{"objectName", kTabNames[tab]}})) {
        QQuickItem* made = m_tabs[tab].Item();
        const auto fill = [slot, made] { made->setSize(slot->size()); };
        connect(slot, &QQuickItem::widthChanged, made, fill);
        connect(slot, &QQuickItem::heightChanged, made, fill);
        fill();
        if (FilterContainer* filter = TabFilter(tab); filter && m_keptFilters[tab]) {
            *filter = std::move(*m_keptFilters[tab]);
            m_keptFilters[tab].reset();
        }
    }
    // The states leaving the old tab still speak to its screen as the tap's switch runs.
    QMetaObject::invokeMethod(this, &CardTeamScreens::ReleaseHiddenTabs, Qt::QueuedConnection);
}

void CardTeamScreens::ReleaseHiddenTabs()
{
    const int current = topNavigationBar() ? topNavigationBar()->CurrentIndex() : -1;
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        if (int(tab) == current || !m_tabs[tab].Item())
            continue;
        if (const FilterContainer* filter = TabFilter(tab)) {
            m_keptFilters[tab] = *filter;
            for (FilterUIBuilder* sheet : {auctionFilterUIBuilder(), binderFilterUIBuilder()})
                sheet->Forget(filter);
        }
        m_tabs[tab].Release();
    }
}

} // namespace trelm

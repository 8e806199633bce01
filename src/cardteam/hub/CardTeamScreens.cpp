/*
 * Makes and releases the card-team screens on demand, so that a screen exists only around the time
 * it is shown. A change of the bar's current tab makes the new screen at once, while the old one
 * is released by a queued call after the running state switch. Screens over the tabs follow the
 * same pattern through a closed flag that reopening clears. List filters outlive their screens:
 * they are copied out before a release and moved back into the next screen made for that tab.
 */
#include "cardteam/hub/CardTeamScreens.h"

#include <QMetaObject>

#include <utility>

namespace trelm {
namespace {

/// The name each tab's screen answers to, by tab.
const char* const kTabNames[] = {"auctionScreen", "binder", "sets", "packs"};
/// And each of those over the tabs, by `Over`.
const char* const kOverNames[] = {"auctionFilterSheet", "binderFilterSheet", "playerDetailScreen", "compareScreen",
                                  "reward"};

/// Makes the screen into its slot, sized to it as the slot changes; true when it was made now.
bool MakeInto(engine::OnDemandItem& screen, QQuickItem* slot, const QString& path, const QVariantMap& properties)
{
    // Leaving here when nothing was made keeps the size connections below from being added twice.
    if (!screen.Make(slot, path, properties))
        return false;
    QQuickItem* made = screen.Item();
    const auto fill = [slot, made] { made->setSize(slot->size()); };
    // The made item is the connection's context, so the handlers go away with it and cannot touch
    // a released screen.
    QObject::connect(slot, &QQuickItem::widthChanged, made, fill);
    QObject::connect(slot, &QQuickItem::heightChanged, made, fill);
    fill();
    return true;
}

} // namespace

// The cast gives null for an empty holder, so callers must check the result; the getters below
// work alike.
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

FilterUIBuilder* CardTeamScreens::auctionFilterUIBuilder() const
{
    return qobject_cast<FilterUIBuilder*>(m_overs[AuctionFilter].Item());
}

FilterUIBuilder* CardTeamScreens::binderFilterUIBuilder() const
{
    return qobject_cast<FilterUIBuilder*>(m_overs[BinderFilter].Item());
}

PlayerDetailScreen* CardTeamScreens::playerDetailsScreen() const
{
    return qobject_cast<PlayerDetailScreen*>(m_overs[PlayerDetail].Item());
}

CompareScreen* CardTeamScreens::compareScreen() const
{
    return qobject_cast<CompareScreen*>(m_overs[Compare].Item());
}

RewardScreen* CardTeamScreens::rewardScreen() const
{
    return qobject_cast<RewardScreen*>(m_overs[Reward].Item());
}

// Returns null when the scene gives no slot or view for it.
QQuickItem* CardTeamScreens::OpenItem(Over over)
{
    const auto index = std::size_t(over);
    if (index >= kOverCount || int(index) >= overSlots().size() || int(index) >= m_overViews.size())
        return nullptr;
    // Cancels a release still queued from Close, so reopening in the same turn keeps the existing
    // item.
    m_isClosed[index] = false;
    MakeInto(m_overs[index], overSlots()[int(index)], m_overViews[int(index)],
             {{"objectName", kOverNames[index]}, {"visible", false}});
    return m_overs[index].Item();
}

void CardTeamScreens::Close(Over over)
{
    const auto index = std::size_t(over);
    if (index >= kOverCount || !m_overs[index].Item())
        return;
    m_isClosed[index] = true;
    // The state that closes it may still speak to it as its switch runs; one opened again meanwhile stays.
    QMetaObject::invokeMethod(this, &CardTeamScreens::ReleaseClosed, Qt::QueuedConnection);
}

void CardTeamScreens::ReleaseClosed()
{
    for (std::size_t index = 0; index < kOverCount; ++index) {
        // One run releases every flagged screen, so when two are closed in one turn the second
        // queued call finds nothing to do.
        if (std::exchange(m_isClosed[index], false))
            m_overs[index].Release();
    }
}

void CardTeamScreens::Awake()
{
    // The bar's current tab changes before the tap's state switch runs, so the states find the new tab's screen made.
    connect(topNavigationBar(), &Component::sceneStateChanged, this, &CardTeamScreens::FollowCurrentTab);
    // The signal reports only later changes, so the tab current at startup is made here.
    FollowCurrentTab();
}

void CardTeamScreens::OnDestroy()
{
    for (engine::OnDemandItem& tab : m_tabs)
        tab.Release();
    for (engine::OnDemandItem& over : m_overs)
        over.Release();
}

// The pointer leads into the tab's live screen and is good only until that screen is released.
// Null means the screen is not made or, as with packs, has no filter.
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
    // The kept filter is restored only into a newly made screen; a repeated signal for the same
    // tab leaves the filter in use alone.
    if (MakeInto(m_tabs[tab], slot, m_tabViews[current], {{"objectName", kTabNames[tab]}})) {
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
    // The current tab is read when the queued call runs, not when it was posted. Going from tab 0
    // to 1 and back to 0 before then keeps screen 0 and releases screen 1. Without a bar, -1
    // matches no tab and all of them go.
    const int current = topNavigationBar() ? topNavigationBar()->CurrentIndex() : -1;
    for (std::size_t tab = 0; tab < kTabCount; ++tab) {
        if (int(tab) == current || !m_tabs[tab].Item())
            continue;
        if (const FilterContainer* filter = TabFilter(tab)) {
            // The copy must come before the release, as the filter lives inside the screen.
            m_keptFilters[tab] = *filter;
            for (FilterUIBuilder* sheet : {auctionFilterUIBuilder(), binderFilterUIBuilder()}) {
                // Both sheets are told, but Forget compares pointers, so a sheet editing another
                // list's filter keeps it. This has to precede the release, or a sheet would be
                // left pointing at a destroyed filter.
                if (sheet)
                    sheet->Forget(filter);
            }
        }
        m_tabs[tab].Release();
    }
}

} // namespace trelm

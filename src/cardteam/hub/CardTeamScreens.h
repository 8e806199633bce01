#pragma once

#include "cardteam/auctions/AuctionScreen.h"
#include "cardteam/binder/BinderLoader.h"
#include "cardteam/compare/CompareScreen.h"
#include "cardteam/detail/PlayerDetailScreen.h"
#include "cardteam/filters/FilterUIBuilder.h"
#include "cardteam/packs/PacksLoader.h"
#include "cardteam/reward/RewardScreen.h"
#include "cardteam/sets/SetsLoader.h"
#include "ui/bars/TopBarDisplay.h"

#include "engine/scene/Component.h"
#include "engine/scene/OnDemandItem.h"

#include <array>
#include <optional>

namespace trelm {

/// The card-team mode's screens under one roof: the tab bar along the foot, a screen per tab and the filter sheets.
/// A tab's screen is made into its place when its tab becomes the current one and let go once another is; it shows
/// while its tab is on. The sheets and screens over the tabs are made when the states first show them and let go when
/// the states are done with them. The UI manager drives the rest for the states.
class CardTeamScreens : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, bottomNavigationBar)
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    /// Where each tab's screen goes, by tab, and the files they are made from.
    SCENE_LIST(QQuickItem, tabSlots)
    Q_PROPERTY(QStringList tabViews MEMBER m_tabViews)
    /// Where the auction search's sheet and the one that the binder and the card sets share, a card's detail and its
    /// comparison go, over the tab's screen, and the reward screen, over the whole mode, tabs included; and the files
    /// they are made from, by `Over`.
    SCENE_LIST(QQuickItem, overSlots)
    Q_PROPERTY(QStringList overViews MEMBER m_overViews)

public:
    /// The tabs of the bar, by index.
    enum Tab { AuctionHub, Binder, Sets, Packs };
    /// The sheets and screens over the tabs, each made when it is first shown and let go when it is done with.
    enum Over { AuctionFilter, BinderFilter, PlayerDetail, Compare, Reward };

    using Component::Component;

    /// Each tab's screen, null while its tab is not the current one.
    AuctionScreen* auctionScreen() const;
    BinderLoader* binderLoader() const;
    SetsLoader* setsLoader() const;
    PacksLoader* packsLoader() const;
    /// Each of those over the tabs, null while it is not made.
    FilterUIBuilder* auctionFilterUIBuilder() const;
    FilterUIBuilder* binderFilterUIBuilder() const;
    PlayerDetailScreen* playerDetailsScreen() const;
    CompareScreen* compareScreen() const;
    RewardScreen* rewardScreen() const;

    QQuickItem* Made(Over over) const { return m_overs[std::size_t(over)].Item(); }
    /// Makes it, hidden, unless it is there already, and returns it.
    template <typename T>
    T* Open(Over over)
    {
        return qobject_cast<T*>(OpenItem(over));
    }
    /// Lets it go, once the states have had their turn with it.
    void Close(Over over);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t kTabCount = 4;
    static constexpr std::size_t kOverCount = 5;

    QQuickItem* OpenItem(Over over);
    void ReleaseClosed();

    /// Makes the current tab's screen and lets the others go once the states have had their turn with them.
    void FollowCurrentTab();
    void ReleaseHiddenTabs();
    FilterContainer* TabFilter(std::size_t tab) const;

    QStringList m_tabViews;
    std::array<engine::OnDemandItem, kTabCount> m_tabs;
    QStringList m_overViews;
    std::array<engine::OnDemandItem, kOverCount> m_overs;
    std::array<bool, kOverCount> m_isClosed{};
    /// A list tab's filter while its screen is let go, given back to the screen made next for it.
    std::array<std::optional<FilterContainer>, kTabCount> m_keptFilters;
};

} // namespace trelm

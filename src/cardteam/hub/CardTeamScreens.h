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
/// while its tab is on. The UI manager drives the rest for the states.
class CardTeamScreens : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, bottomNavigationBar)
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    /// Where each tab's screen goes, by tab, and the files they are made from.
    SCENE_LIST(QQuickItem, tabSlots)
    Q_PROPERTY(QStringList tabViews MEMBER m_tabViews)
    /// The auction search's sheet, and the one that the binder and the card sets share.
    SCENE_REF(trelm::FilterUIBuilder, auctionFilterUIBuilder)
    SCENE_REF(trelm::FilterUIBuilder, binderFilterUIBuilder)
    /// Over the whole mode, tabs included, while it shows.
    SCENE_REF(trelm::RewardScreen, rewardScreen)
    /// A card's detail and its comparison, over the tab's screen.
    SCENE_REF(trelm::PlayerDetailScreen, playerDetailsScreen)
    SCENE_REF(trelm::CompareScreen, compareScreen)

public:
    /// The tabs of the bar, by index.
    enum Tab { AuctionHub, Binder, Sets, Packs };

    using Component::Component;

    /// Each tab's screen, null while its tab is not the current one.
    AuctionScreen* auctionScreen() const;
    BinderLoader* binderLoader() const;
    SetsLoader* setsLoader() const;
    PacksLoader* packsLoader() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t kTabCount = 4;

    /// Makes the current tab's screen and lets the others go once the states have had their turn with them.
    void FollowCurrentTab();
    void ReleaseHiddenTabs();
    FilterContainer* TabFilter(std::size_t tab) const;

    QStringList m_tabViews;
    std::array<engine::OnDemandItem, kTabCount> m_tabs;
    /// A list tab's filter while its screen is let go, given back to the screen made next for it.
    std::array<std::optional<FilterContainer>, kTabCount> m_keptFilters;
};

} // namespace trelm

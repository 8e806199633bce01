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

namespace trelm {

/// The card-team mode's screens under one roof: the tab bar along the foot, a screen per tab and the filter sheets.
/// A tab's screen shows while its tab is the current one; the UI manager drives the rest for the states.
class CardTeamScreens : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, bottomNavigationBar)
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    SCENE_REF(trelm::AuctionScreen, auctionScreen)
    SCENE_REF(trelm::BinderLoader, binderLoader)
    /// The auction search's sheet, and the one that the binder and the card sets share.
    SCENE_REF(trelm::FilterUIBuilder, auctionFilterUIBuilder)
    SCENE_REF(trelm::FilterUIBuilder, binderFilterUIBuilder)
    SCENE_REF(trelm::SetsLoader, setsLoader)
    SCENE_REF(trelm::PacksLoader, packsLoader)
    /// Over the whole mode, tabs included, while it shows.
    SCENE_REF(trelm::RewardScreen, rewardScreen)
    /// A card's detail and its comparison, over the tab's screen.
    SCENE_REF(trelm::PlayerDetailScreen, playerDetailsScreen)
    SCENE_REF(trelm::CompareScreen, compareScreen)

public:
    /// The tabs of the bar, by index.
    enum Tab { AuctionHub, Binder, Sets, Packs };

    using Component::Component;
};

} // namespace trelm

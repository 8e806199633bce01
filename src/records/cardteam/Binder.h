#pragma once

#include "records/cardteam/PlayerCard.h"

namespace trelm {

/// A page of the player's cards.
struct BinderData : iBaseResponseValue {
    std::vector<int> ItemIdList;
    std::vector<std::shared_ptr<PlayerCard>> Deck;
    /// How many cards match the request, over all pages.
    int Total = 0;
    trelm::ResponseData ResponseData;

    void Init() override { InitCards(Deck); }

    JSON_FIELDS(ItemIdList, Deck, Total, ResponseData)
};

/// The cards that could play a position.
struct EligiblePlayerPage : iBaseResponseValue {
    std::vector<std::shared_ptr<PlayerCard>> Deck;
    trelm::ResponseData ResponseData;

    void Init() override { InitCards(Deck); }

    JSON_FIELDS(Deck, ResponseData)
};

/// How many filter items each group has.
struct FilterGroupCounts {
    int FILTERGROUP_TYPE = 0;
    int FILTERGROUP_QUALITY = 0;
    int FILTERGROUP_TEAM = 0;
    int FILTERGROUP_SYNERGY = 0;
    int FILTERGROUP_PROGRAM = 0;
    int FILTERGROUP_SALARY = 0;
    int FILTERGROUP_STRATEGY = 0;

    JSON_FIELDS(FILTERGROUP_TYPE, FILTERGROUP_QUALITY, FILTERGROUP_TEAM, FILTERGROUP_SYNERGY, FILTERGROUP_PROGRAM,
                FILTERGROUP_SALARY, FILTERGROUP_STRATEGY)
};

/// A filter that the gateway can apply to a page of cards.
struct FilterItem {
    QString CategoryName;
    int Id = 0;
    QString Name;
    int Count = 0;
    QString Icon;
    QString Size;
    QString Group;

    JSON_FIELDS(CategoryName, Id, Name, Count, Icon, Size, Group)
};

/// Every filter item.
struct DeckFilter : iBaseResponseValue {
    trelm::FilterGroupCounts FilterGroupCounts;
    std::vector<FilterItem> FilterItems;
    trelm::ResponseData ResponseData;

    JSON_FIELDS(FilterGroupCounts, FilterItems, ResponseData)
};

} // namespace trelm

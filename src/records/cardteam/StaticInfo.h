#pragma once

#include "records/Response.h"
#include "records/cardteam/CardEnums.h"
#include "records/cardteam/SearchOptions.h"

namespace trelm {

/// The rules of the auction house.
struct AuctionConfig {
    int MyAuctionDelaySeconds = 0;
    int AutoExtensionTimeSeconds = 0;
    int AutoExtensionThresholdSeconds = 0;
    int ArchiveDelayHours = 0;
    std::vector<int> AuctionSearchIntervalList;
    int NumberOfAuctionsToArchivePerArchiveProcess = 0;
    /// In minutes.
    std::vector<int> AuctionDurationList;
    int MyBidDelaySeconds = 0;
    QString BidIncrementPercent;
    double DefaultBuyItNowMultiplier = 0;
    int DefaultAuctionDuration = 0;
    bool IsDisabled = false;
    double DefaultStartingBidMultiplier = 0;
    double ProcessingFeePercentage = 0;
    int MaxAuctions = 0;
    int MaxResults = 0;
    int MinAuctionHours = 0;
    int MinIncrement = 0;
    double MinBuyItNowMultiplier = 0;
    int MinPrice = 0;
    int MaxAuctionHours = 0;
    int MaxBidChars = 0;
    int MaxIncrement = 0;
    double MaxBuyItNowMultiplier = 0;
    int MaxPrice = 0;
    int AuctionRefreshPollingTimeSeconds = 0;
    double MinStartingBidMultiplier = 0;
    double MaxStartingBidMultiplier = 0;
    int SearchDelaySeconds = 0;
    quint32 StartingBuyItNow = 0;
    quint32 StartingPrice = 0;

    JSON_FIELDS(MyAuctionDelaySeconds, AutoExtensionTimeSeconds, AutoExtensionThresholdSeconds, ArchiveDelayHours,
                AuctionSearchIntervalList, NumberOfAuctionsToArchivePerArchiveProcess, AuctionDurationList,
                MyBidDelaySeconds, BidIncrementPercent, DefaultBuyItNowMultiplier, DefaultAuctionDuration, IsDisabled,
                DefaultStartingBidMultiplier, ProcessingFeePercentage, MaxAuctions, MaxResults, MinAuctionHours,
                MinIncrement, MinBuyItNowMultiplier, MinPrice, MaxAuctionHours, MaxBidChars, MaxIncrement,
                MaxBuyItNowMultiplier, MaxPrice, AuctionRefreshPollingTimeSeconds, MinStartingBidMultiplier,
                MaxStartingBidMultiplier, SearchDelaySeconds, StartingBuyItNow, StartingPrice)
};

/// The bid step from a price upwards.
struct AuctionBidIncrements {
    quint32 Increment = 0;
    quint32 BidLowerBound = 0;

    JSON_FIELDS(Increment, BidLowerBound)
};

/// A tier of cards.
struct CardRarity {
    int Color = 0;
    QString CardTier;
    int Rarity = 0;

    JSON_FIELDS(Color, CardTier, Rarity)
};

/// A league team's names.
struct Team {
    QString DisplayName;
    QString LongName;
    QString NickName;
    QString ShortName;

    JSON_FIELDS(DisplayName, LongName, NickName, ShortName)
};

/// The definition of a currency.
struct ICurrency {
    QString AlertBackground;
    QString CurrencyAlias;
    QString Category;
    QString CurrencyType;
    QString DisplayMode;
    int DisplayPriority = 0;
    QString Description;
    int Id = 0;
    QString LargeIcon;
    int MaxCredit = 0;
    int MaxDebit = 0;
    QString SmallIcon;
    QString Title;
    bool IsMarketplaceCurrency = false;

    JSON_FIELDS(AlertBackground, CurrencyAlias, Category, CurrencyType, DisplayMode, DisplayPriority, Description, Id,
                LargeIcon, MaxCredit, MaxDebit, SmallIcon, Title, IsMarketplaceCurrency)
};

/// A condition that the player must meet.
struct AccessRule {
    int AccessRuleId = 0;
    std::vector<engine::json::Value> Children;
    QString ButtonText;
    bool RulePassed = false;
    QString Description;
    QString DeepLink;
    QString LockImage;
    QString PopUpText;
    bool IsResettable = false;
    QString ShortDescription;
    bool ShowDescription = false;

    JSON_FIELDS(AccessRuleId, Children, ButtonText, RulePassed, Description, DeepLink, LockImage, PopUpText,
                IsResettable, ShortDescription, ShowDescription)
};

/// The conditions for seeing and for using something.
struct AccessRuleGatingInfo {
    AccessRule UnlockedAccessRule;
    AccessRule ViewableAccessRule;

    JSON_FIELDS(UnlockedAccessRule, ViewableAccessRule)
};

/// A node of the filter that cards must pass to fill a strategy slot.
struct FilterNode {
    std::vector<engine::json::Value> Children;
    int Id = 0;
    QString Operator;

    JSON_FIELDS(Children, Id, Operator)
};

/// A line-up slot for a strategy card.
struct StrategySlot {
    trelm::AccessRuleGatingInfo AccessRuleGatingInfo;
    QString CurrentStrategySlotState;
    std::vector<FilterNode> FilterNodeList;
    QString Name;
    QString NextStrategySlotState;
    QString Description;
    int Id = 0;
    int SortOrdinal = 0;
    qint64 TimeUntilNextStrategySlotState = 0;
    int WildCardId = 0;

    JSON_FIELDS(AccessRuleGatingInfo, CurrentStrategySlotState, FilterNodeList, Name, NextStrategySlotState,
                Description, Id, SortOrdinal, TimeUntilNextStrategySlotState, WildCardId)
};

/// The card-team data that rarely changes: fetched once, then read from the response cache.
struct StaticInfo : iBaseResponseValue {
    AuctionConfig auctionConfigDef;
    trelm::ResponseData ResponseData;
    engine::OrderedMap<QString, ICurrency> BankCurrencySharedMap;
    /// By rising lower bound.
    std::vector<trelm::AuctionBidIncrements> AuctionBidIncrements;
    engine::OrderedMap<QString, int> ItemTypeFilterIds;
    engine::OrderedMap<QString, CardRarity> ItemTierInfoMap;
    int DefaultClientPageSize = 0;
    std::vector<QString> FlexRestrictedPositions;
    QString ProgressionLockedMessage;
    QString ProgressionLockImage;
    int MaxNormalLineups = 0;
    int MaxSalaryLineups = 0;
    int MaxPagingSize = 0;
    engine::OrderedMap<QString, int> SalaryStarterCounts;
    engine::OrderedMap<QString, int> NormalStarterCounts;
    int MaxNormalLineupPlayers = 0;
    engine::OrderedMap<PlayerAttribute, QString> AttributeShortNames;
    /// A position's number is its place in this map.
    engine::OrderedMap<QString, std::vector<PlayerAttribute>> PositionKeyAttributes;
    engine::OrderedMap<PlayerAttribute, QString> AttributeLongNames;
    engine::OrderedMap<int, QString> PositionNameMap;
    engine::OrderedMap<QString, int> ProgressionFeatureRequirementsMap;
    engine::OrderedMap<QString, int> ReservesConfigDef;
    int NumSalaryFlexPlayers = 0;
    int MaxSalaryLineupPlayers = 0;
    int NumSalaryStarterPlayers = 0;
    engine::OrderedMap<QString, StrategySlot> StrategySlotIdToInfoMap;
    engine::OrderedMap<int, Team> TovarTeamInfoMap;
    engine::OrderedMap<QString, std::vector<SearchFeature>> SearchOptions;

    /// Null when the gateway sent no options for that search.
    const std::vector<SearchFeature>* SearchOptionsFor(FilterKey key) const
    {
        return SearchOptions.Find(engine::EnumName(key));
    }

    JSON_FIELDS(auctionConfigDef, ResponseData, BankCurrencySharedMap, AuctionBidIncrements, ItemTypeFilterIds,
                ItemTierInfoMap, DefaultClientPageSize, FlexRestrictedPositions, ProgressionLockedMessage,
                ProgressionLockImage, MaxNormalLineups, MaxSalaryLineups, MaxPagingSize, SalaryStarterCounts,
                NormalStarterCounts, MaxNormalLineupPlayers, AttributeShortNames, PositionKeyAttributes,
                AttributeLongNames, PositionNameMap, ProgressionFeatureRequirementsMap, ReservesConfigDef,
                NumSalaryFlexPlayers, MaxSalaryLineupPlayers, NumSalaryStarterPlayers, StrategySlotIdToInfoMap,
                TovarTeamInfoMap, SearchOptions)
};

} // namespace trelm

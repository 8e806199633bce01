#pragma once

#include "records/cardteam/CardEnums.h"
#include "records/cardteam/PlayerSkills.h"

namespace trelm {

/// The series in which a card was issued.
struct Program {
    int Color = 0;
    QString ProgramDescription;
    int ProgramId = 0;
    QString ProgramName;
    QString RevealVideo;
    QString StampImage;

    JSON_FIELDS(Color, ProgramDescription, ProgramId, ProgramName, RevealVideo, StampImage)
};

/// One labelled team rating.
struct TeamRatingDataList {
    QString Label;
    int Value = 0;

    JSON_FIELDS(Label, Value)
};

/// One display text or picture reference of a card.
struct UIDataList {
    UIAttribute Attribute{};
    QString String;

    JSON_FIELDS(Attribute, String)
};

/// One tier of a synergy on a card.
struct TierList {
    int Id = 0;
    int SalaryCost = 0;

    JSON_FIELDS(Id, SalaryCost)
};

/// One synergy that a card carries.
struct SynergyList {
    int OnCardCount = 0;
    int SynergyId = 0;
    std::vector<trelm::TierList> TierList;
    int DisplayOrder = 0;
    int EquippedSalaryCost = 0;
    int InLineupCount = 0;
    bool IsSynergyEnabled = false;
    QString IconImageHighResolution;
    QString IconImageLowResolution;
    int UpgradeSlotId = 0;

    JSON_FIELDS(OnCardCount, SynergyId, TierList, DisplayOrder, EquippedSalaryCost, InLineupCount, IsSynergyEnabled,
                IconImageHighResolution, IconImageLowResolution, UpgradeSlotId)
};

/// The card that every card-team reply carries. Shared, and changed in place by the screens.
struct PlayerCard : iBaseResponseValue {
    int ActiveCapCorvaneId = 0;
    QString AcquisitionDescription;
    QString CardAssetType;
    int ActivePlayerAbility = 0;
    QString AcquisitionMethod;
    qint64 AcquisitionTimestamp = 0;
    std::vector<engine::json::Value> ActiveSynergyBoostList;
    QString AcquisitionDateString;
    double MedianListingPrice = 0;
    int DiscardBankCurrencyId = 0;
    double BasePostTradeFee = 0;
    double BasePostAuctionFee = 0;
    QString CardBindMessage;
    bool IsBound = false;
    int CardBindRuleId = 0;
    int CardArtId = 0;
    qint64 CardInstanceId = 0;
    QString CornerImage;
    QString CondensedName;
    QString CardState;
    std::vector<trelm::SynergyList> SynergyList;
    double CardValue = 0;
    /// Its `Value` may be absent: a card without player data is kept as it came.
    ResponseInfo<PlayerSkills> CardData;
    QString DepthChartRank;
    QString Description;
    double DiscardValue = 0;
    int EquipCard = 0;
    bool IsExpired = false;
    QString FrontDescription;
    bool IsAuctionable = false;
    bool IsSynergyCardbackVisible = false;
    bool IsCollectable = false;
    int CardId = 0;
    bool IsLimitedEdition = false;
    bool IsQuestCard = false;
    bool IsPowerupConsumable = false;
    bool IsUpgradable = false;
    bool IsTradeable = false;
    bool IsLocked = false;
    bool IsWildcardEligible = false;
    bool IsLightMode = false;
    QString LongDescription;
    int LimitedEditionAvailable = 0;
    int LimitedEditionCount = 0;
    double MaxListingPrice = 0;
    QString MainImage;
    double MinListingPrice = 0;
    QString FirstName;
    QString SecondName;
    std::vector<engine::json::Value> PassivePlayerAbilities;
    std::optional<trelm::Program> Program;
    std::vector<trelm::TeamRatingDataList> TeamRatingDataList;
    QString RevealVideo;
    std::vector<int> SlotAbilityIdList;
    int SequenceNumber = 0;
    int Stars = 0;
    ResponseInfo<PlayerSkills> StaticCardData;
    int Tier = 0;
    int TeamId = 0;
    ECardType Type{};
    std::vector<trelm::UIDataList> UIDataList;
    int UpgradeTierId = 0;
    std::optional<bool> IsWildCard;
    std::optional<bool> UsedInAnotherSet;

    // Not on the wire.
    PlayerCardActionType playerCardActionType = PlayerCardActionType::PlayerDetail;
    EAcquisitionMethod AcquisitionMethodEnum{};
    trelm::DepthChartRank depthChartRankEnum{};
    trelm::CardState cardStateEnum{};
    QString sortingName;

    /// Derives the members that are not on the wire; a card without player data keeps what it came with.
    void Init() override;

    /// Empty when the card has no such text.
    QString GetUIDataString(UIAttribute attribute) const;
    void GetPositionAndSecondNameString(QString& positionString, QString& playerSecondName) const;
    QString GetArchetypeTitleString() const;

    /// 0 for a card without player data.
    int OverallRating() const { return CardData.Value ? CardData.Value->OverallRating : 0; }

    JSON_FIELDS(ActiveCapCorvaneId, AcquisitionDescription, CardAssetType, ActivePlayerAbility, AcquisitionMethod,
                AcquisitionTimestamp, ActiveSynergyBoostList, AcquisitionDateString, MedianListingPrice,
                DiscardBankCurrencyId, BasePostTradeFee, BasePostAuctionFee, CardBindMessage, IsBound, CardBindRuleId,
                CardArtId, CardInstanceId, CornerImage, CondensedName, CardState, SynergyList, CardValue, CardData,
                DepthChartRank, Description, DiscardValue, EquipCard, IsExpired, FrontDescription, IsAuctionable,
                IsSynergyCardbackVisible, IsCollectable, CardId, IsLimitedEdition, IsQuestCard, IsPowerupConsumable,
                IsUpgradable, IsTradeable, IsLocked, IsWildcardEligible, IsLightMode, LongDescription,
                LimitedEditionAvailable, LimitedEditionCount, MaxListingPrice, MainImage, MinListingPrice, FirstName,
                SecondName, PassivePlayerAbilities, Program, TeamRatingDataList, RevealVideo, SlotAbilityIdList,
                SequenceNumber, Stars, StaticCardData, Tier, TeamId, Type, UIDataList, UpgradeTierId, IsWildCard,
                UsedInAnotherSet)
};

/// A card that stands for an unopened pack.
struct PackCard : PlayerCard {};

/// A place where the cards of a set can be won.
struct SourceList {
    QString Source;
    QString Description;
    QString Nav;
    qint64 EndTime = 0;
    qint64 StartTime = 0;
    QString Title;

    JSON_FIELDS(Source, Description, Nav, EndTime, StartTime, Title)
};

/// A card as a card set lists it.
struct Set : PlayerCard {
    std::vector<trelm::SourceList> SourceList;

    JSON_FIELDS_AFTER(PlayerCard, SourceList)
};

/// Initialises the cards of a reply, skipping gaps.
template <typename Card>
void InitCards(const std::vector<std::shared_ptr<Card>>& cards)
{
    for (const auto& card : cards) {
        if (card)
            card->Init();
    }
}

} // namespace trelm

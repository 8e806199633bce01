#include "records/cardteam/PlayerCard.h"

#include "records/RecordUtility.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/StaticInfo.h"

namespace trelm {
namespace {

constexpr int kMinimumServerWeight = 160;

UIAttribute SortingAttribute(ECardType type)
{
    switch (type) {
    case ECardType::CARDTYPE_PLAYER:
    case ECardType::CARDTYPE_COACH:
        return UIAttribute::UIATTRIBUTE_BACK_SUBTITLE;
    case ECardType::CARDTYPE_STADIUM:
    case ECardType::CARDTYPE_COLLECTIBLE:
        return UIAttribute::UIATTRIBUTE_FRONT_FOOTER_LABEL1;
    default:
        return UIAttribute::UIATTRIBUTE_MAIN_TITLE;
    }
}

QString PositionName(const ResponseInfo<PlayerSkills>& data)
{
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    return info && data.Value ? info->PositionNameMap.ValueOr(data.Value->Position) : QString();
}

/// A uniform's name ends in its kind, which is shown as the position instead.
void SplitUniformName(QString& kind, QString& name)
{
    kind = QStringLiteral("UNIFORM");
    for (const QLatin1String suffix : {QLatin1String("LIGHT UNIFORM"), QLatin1String("DARK UNIFORM")}) {
        if (!name.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        kind = suffix;
        QString rest = name.chopped(suffix.size());
        while (!rest.isEmpty() && rest.back().isSpace())
            rest.chop(1);
        if (!rest.isEmpty())
            name = rest;
        return;
    }
}

} // namespace

void PlayerSkills::Init()
{
    if (!std::exchange(isMinimumServerWeightAdded, true))
        Weight += kMinimumServerWeight;
}

void PlayerCard::Init()
{
    AcquisitionMethodEnum = Utility::GetEnumFromStringValue(AcquisitionMethod, EAcquisitionMethod::NONE);
    depthChartRankEnum = Utility::GetEnumFromStringValue(DepthChartRank, trelm::DepthChartRank::NONE);
    cardStateEnum = Utility::GetEnumFromStringValue(CardState, trelm::CardState::NONE);
    // A card without player data is kept as it came: one bare card must not fail a reply whose command was done.
    if (CardData.Value)
        CardData.Value->Init();
    sortingName = GetUIDataString(SortingAttribute(Type));
}

QString PlayerCard::GetUIDataString(UIAttribute attribute) const
{
    const auto found = std::ranges::find(UIDataList, attribute, &trelm::UIDataList::Attribute);
    return found != UIDataList.end() ? found->String : QString();
}

void PlayerCard::GetPositionAndSecondNameString(QString& positionString, QString& playerSecondName) const
{
    playerSecondName = SecondName;
    if (Type == ECardType::CARDTYPE_UNIFORM)
        return SplitUniformName(positionString, playerSecondName);

    QString label;
    if (Type != ECardType::CARDTYPE_PLAYER)
        label = GetUIDataString(UIAttribute::UIATTRIBUTE_CARD_TYPE_LABEL);
    else if (StaticCardData.Value)
        label = StaticCardData.Value->ArchetypeDescription.section(u'-', 0, 0);
    positionString = label.isEmpty() ? PositionName(CardData) : label.toUpper().trimmed();
}

QString PlayerCard::GetArchetypeTitleString() const
{
    return Type == ECardType::CARDTYPE_PLAYER ? PositionName(StaticCardData).toUpper().trimmed() : QString();
}

} // namespace trelm

#include "cardteam/detail/CardAttributes.h"

#include "gateway/records/cardteam/PlayerCard.h"
#include "gateway/records/cardteam/StaticInfo.h"

#include "engine/core/Numbers.h"
#include "engine/json/Enum.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace trelm {
namespace {

using A = PlayerAttribute;
using Field = int PlayerSkills::*;

// The ratings that a card's player data carries; the rest (running style and the like) have no value to show.
const std::map<PlayerAttribute, Field> kFields = {
    {A::ATTRIBUTE_STRENGTH, &PlayerSkills::Strength},
    {A::ATTRIBUTE_AGILITY, &PlayerSkills::Agility},
    {A::ATTRIBUTE_SPEED, &PlayerSkills::Speed},
    {A::ATTRIBUTE_ACCELERATION, &PlayerSkills::Acceleration},
    {A::ATTRIBUTE_AWARENESS, &PlayerSkills::Awareness},
    {A::ATTRIBUTE_CATCHING, &PlayerSkills::Catching},
    {A::ATTRIBUTE_CARRYING, &PlayerSkills::Carrying},
    {A::ATTRIBUTE_THROWPOWER, &PlayerSkills::ThrowPower},
    {A::ATTRIBUTE_THROWACCURACY, &PlayerSkills::ThrowAccuracy},
    {A::ATTRIBUTE_KICKPOWER, &PlayerSkills::KickPower},
    {A::ATTRIBUTE_KICKACCURACY, &PlayerSkills::KickAccuracy},
    {A::ATTRIBUTE_TACKLE, &PlayerSkills::Tackle},
    {A::ATTRIBUTE_PASSBLOCK, &PlayerSkills::PassBlock},
    {A::ATTRIBUTE_RUNBLOCK, &PlayerSkills::RunBlock},
    {A::ATTRIBUTE_JUMPING, &PlayerSkills::Jumping},
    {A::ATTRIBUTE_KICKRETURN, &PlayerSkills::KickReturn},
    {A::ATTRIBUTE_TRUCKING, &PlayerSkills::Trucking},
    {A::ATTRIBUTE_CHANGEOFDIRECTION, &PlayerSkills::ChangeOfDirection},
    {A::ATTRIBUTE_BCVISION, &PlayerSkills::BallCarrierVision},
    {A::ATTRIBUTE_STIFFARM, &PlayerSkills::StiffArm},
    {A::ATTRIBUTE_SPINMOVE, &PlayerSkills::SpinMove},
    {A::ATTRIBUTE_JUKEMOVE, &PlayerSkills::JukeMove},
    {A::ATTRIBUTE_IMPACTBLOCKING, &PlayerSkills::ImpactBlocking},
    {A::ATTRIBUTE_RUNBLOCKPOWER, &PlayerSkills::RunBlockPower},
    {A::ATTRIBUTE_RUNBLOCKFINESSE, &PlayerSkills::RunBlockFinesse},
    {A::ATTRIBUTE_PASSBLOCKPOWER, &PlayerSkills::PassBlockPower},
    {A::ATTRIBUTE_PASSBLOCKFINESSE, &PlayerSkills::PassBlockFinesse},
    {A::ATTRIBUTE_POWERMOVES, &PlayerSkills::PowerMoves},
    {A::ATTRIBUTE_FINESSEMOVES, &PlayerSkills::FinesseMoves},
    {A::ATTRIBUTE_BLOCKSHEDDING, &PlayerSkills::BlockShedding},
    {A::ATTRIBUTE_PURSUIT, &PlayerSkills::Pursuit},
    {A::ATTRIBUTE_PLAYRECOGNITION, &PlayerSkills::PlayRecognition},
    {A::ATTRIBUTE_MANCOVERAGE, &PlayerSkills::ManCoverage},
    {A::ATTRIBUTE_ZONECOVERAGE, &PlayerSkills::ZoneCoverage},
    {A::ATTRIBUTE_LONGSNAP, &PlayerSkills::LongSnap},
    {A::ATTRIBUTE_INJURY, &PlayerSkills::Injury},
    {A::ATTRIBUTE_STAMINA, &PlayerSkills::Stamina},
    {A::ATTRIBUTE_TOUGHNESS, &PlayerSkills::Toughness},
    {A::ATTRIBUTE_RUNNINGSTYLE, &PlayerSkills::RunningStyle},
    {A::ATTRIBUTE_SPECTACULARCATCH, &PlayerSkills::SpectacularCatch},
    {A::ATTRIBUTE_CATCHINTRAFFIC, &PlayerSkills::CatchInTraffic},
    {A::ATTRIBUTE_MEDIUMROUTERUN, &PlayerSkills::MediumRouteRun},
    {A::ATTRIBUTE_HITPOWER, &PlayerSkills::HitPower},
    {A::ATTRIBUTE_PRESS, &PlayerSkills::Press},
    {A::ATTRIBUTE_RELEASE, &PlayerSkills::Release},
    {A::ATTRIBUTE_LEADBLOCK, &PlayerSkills::LeadBlock},
    {A::ATTRIBUTE_THROWACCURACYSHORT, &PlayerSkills::ThrowAccuracyShort},
    {A::ATTRIBUTE_THROWACCURACYMID, &PlayerSkills::ThrowAccuracyMedium},
    {A::ATTRIBUTE_THROWACCURACYDEEP, &PlayerSkills::ThrowAccuracyDeep},
    {A::ATTRIBUTE_THROWONTHERUN, &PlayerSkills::ThrowOnTheRun},
    {A::ATTRIBUTE_PLAYACTION, &PlayerSkills::PlayAction},
    {A::ATTRIBUTE_CONFIDENCE, &PlayerSkills::Confidence},
    {A::ATTRIBUTE_BREAKTACKLE, &PlayerSkills::BreakTackle},
    {A::ATTRIBUTE_BREAKSACK, &PlayerSkills::BreakSack},
    {A::ATTRIBUTE_THROWUNDERPRESSURE, &PlayerSkills::ThrowUnderPressure},
    {A::ATTRIBUTE_SHORTROUTERUN, &PlayerSkills::ShortRouteRun},
    {A::ATTRIBUTE_DEEPROUTERUN, &PlayerSkills::DeepRouteRun},
};

} // namespace

int AttributeValueOf(const PlayerCard& card, PlayerAttribute attribute)
{
    const auto field = kFields.find(attribute);
    return card.CardData.Value && field != kFields.end() ? (*card.CardData.Value).*(field->second) : 0;
}

QString GetAttributeShortName(const StaticInfo* info, PlayerAttribute attribute)
{
    if (info) {
        if (const QString* name = info->AttributeShortNames.Find(attribute); name && !name->trimmed().isEmpty())
            return *name;
    }
    return QString(engine::EnumName(attribute));
}

std::optional<std::vector<PlayerAttribute>> KeyAttributesOf(const PlayerCard& card, const StaticInfo* info)
{
    if (!info || !card.CardData.Value)
        return std::nullopt;
    const int position = card.CardData.Value->Position;
    const QString* name = info->PositionNameMap.Find(position);
    if (!name || name->isEmpty() || position < 0 || position >= int(info->PositionKeyAttributes.size()))
        return std::nullopt;
    return (info->PositionKeyAttributes.begin() + position)->second;
}

std::optional<std::vector<AttributeValue>> KeyAttributeValuesOf(const PlayerCard& card, const StaticInfo* info)
{
    const auto attributes = KeyAttributesOf(card, info);
    if (!attributes)
        return std::nullopt;
    std::vector<AttributeValue> values;
    for (const PlayerAttribute attribute : *attributes)
        values.push_back({GetAttributeShortName(info, attribute), AttributeValueOf(card, attribute)});
    return values;
}

QString ToFeetInches(double totalInches)
{
    int feet = int(std::floor(totalInches / 12));
    int inches = int(std::nearbyint(totalInches - feet * 12.0)); // the default rounding sends halves to even
    if (inches == 12) {
        ++feet;
        inches = 0;
    }
    return QString("%1' %2\"").arg(feet).arg(inches);
}

QString GetStatsValueText(int valueTimesHundred)
{
    if (valueTimesHundred == 0)
        return "0";
    // Whole hundreds read as a whole number; thousands are grouped, as every other figure of the app is.
    const int wholeHundreds = valueTimesHundred / 100; // toward zero: the sign of a fraction alone is added below
    QString whole = engine::FormatN0(wholeHundreds);
    if (valueTimesHundred % 100 == 0)
        return whole;
    const QString sign = valueTimesHundred < 0 && wholeHundreds == 0 ? "-" : "";
    const QString cents =
        QString::number(std::abs(valueTimesHundred % 100) + 100).mid(1).remove(QRegularExpression("0+$"));
    return sign + whole + "." + cents;
}

StatsGroups MapByTupleKey(const PlayerStatsList& stats)
{
    StatsGroups groups;
    for (const PlayerStat& stat : stats.PlayerStatList) {
        const DimensionsMap& dimensions = stat.DimensionsMapWrapper.DimensionsMap;
        groups[{dimensions.Mode, dimensions.User}].push_back(stat);
    }
    return groups;
}

void CopyBaseStatistics(const PlayerStatsList& base, PlayerStatsList& compare)
{
    for (PlayerStat& stat : compare.PlayerStatList) {
        const auto same = std::ranges::find_if(base.PlayerStatList, [&](const PlayerStat& candidate) {
            return candidate.Name == stat.Name &&
                   candidate.DimensionsMapWrapper.DimensionsMap == stat.DimensionsMapWrapper.DimensionsMap;
        });
        stat.ValueTimesHundred2 = same == base.PlayerStatList.end() ? 0 : same->ValueTimesHundred;
    }
}

} // namespace trelm

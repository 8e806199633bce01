/*
 * Reads ratings and statistics off a card and turns them into names, numbers and text. Ratings are
 * reached in two ways: by enum value through a table of member pointers, or by field name through
 * the record's own field description. The static data picks the key ratings of a position and
 * supplies short names, with the field or enum name as fallback. The functions keep no state;
 * apart from CopyBaseStatistics, which writes into the compare list, they only read their
 * arguments.
 */
#include "cardteam/detail/CardAttributes.h"

#include "records/cardteam/PlayerCard.h"
#include "records/cardteam/StaticInfo.h"

#include "engine/json/Enum.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace trelm {
namespace {

using A = PlayerAttribute;
using Field = int PlayerSkills::*;

struct SkillField {
    // The macro makes this text from the same token as the member pointer, so the two cannot drift
    // apart. GetValueOfAttribute later searches for it.
    const char* name;
    Field member;
};

// The skills field of every rating, named as the record names it.
#define SKILL(attribute, field)                                                                                        \
    {                                                                                                                  \
        A::attribute,                                                                                                  \
        {                                                                                                              \
#field, &PlayerSkills::field                                                                               \
        }                                                                                                              \
    }
const std::map<PlayerAttribute, SkillField> kFields = {
    SKILL(ATTRIBUTE_STRENGTH, Strength),
    SKILL(ATTRIBUTE_AGILITY, Agility),
    SKILL(ATTRIBUTE_SPEED, Speed),
    SKILL(ATTRIBUTE_ACCELERATION, Acceleration),
    SKILL(ATTRIBUTE_AWARENESS, Awareness),
    SKILL(ATTRIBUTE_CATCHING, Catching),
    SKILL(ATTRIBUTE_CARRYING, Carrying),
    SKILL(ATTRIBUTE_THROWPOWER, ThrowPower),
    SKILL(ATTRIBUTE_THROWACCURACY, ThrowAccuracy),
    SKILL(ATTRIBUTE_KICKPOWER, KickPower),
    SKILL(ATTRIBUTE_KICKACCURACY, KickAccuracy),
    SKILL(ATTRIBUTE_TACKLE, Tackle),
    SKILL(ATTRIBUTE_PASSBLOCK, PassBlock),
    SKILL(ATTRIBUTE_RUNBLOCK, RunBlock),
    SKILL(ATTRIBUTE_JUMPING, Jumping),
    SKILL(ATTRIBUTE_KICKRETURN, KickReturn),
    SKILL(ATTRIBUTE_TRUCKING, Trucking),
    SKILL(ATTRIBUTE_CHANGEOFDIRECTION, ChangeOfDirection),
    SKILL(ATTRIBUTE_BCVISION, BallCarrierVision),
    SKILL(ATTRIBUTE_STIFFARM, StiffArm),
    SKILL(ATTRIBUTE_SPINMOVE, SpinMove),
    SKILL(ATTRIBUTE_JUKEMOVE, JukeMove),
    SKILL(ATTRIBUTE_IMPACTBLOCKING, ImpactBlocking),
    SKILL(ATTRIBUTE_RUNBLOCKPOWER, RunBlockPower),
    SKILL(ATTRIBUTE_RUNBLOCKFINESSE, RunBlockFinesse),
    SKILL(ATTRIBUTE_PASSBLOCKPOWER, PassBlockPower),
    SKILL(ATTRIBUTE_PASSBLOCKFINESSE, PassBlockFinesse),
    SKILL(ATTRIBUTE_POWERMOVES, PowerMoves),
    SKILL(ATTRIBUTE_FINESSEMOVES, FinesseMoves),
    SKILL(ATTRIBUTE_BLOCKSHEDDING, BlockShedding),
    SKILL(ATTRIBUTE_PURSUIT, Pursuit),
    SKILL(ATTRIBUTE_PLAYRECOGNITION, PlayRecognition),
    SKILL(ATTRIBUTE_MANCOVERAGE, ManCoverage),
    SKILL(ATTRIBUTE_ZONECOVERAGE, ZoneCoverage),
    SKILL(ATTRIBUTE_LONGSNAP, LongSnap),
    SKILL(ATTRIBUTE_INJURY, Injury),
    SKILL(ATTRIBUTE_STAMINA, Stamina),
    SKILL(ATTRIBUTE_TOUGHNESS, Toughness),
    SKILL(ATTRIBUTE_RUNNINGSTYLE, RunningStyle),
    SKILL(ATTRIBUTE_SPECTACULARCATCH, SpectacularCatch),
    SKILL(ATTRIBUTE_CATCHINTRAFFIC, CatchInTraffic),
    SKILL(ATTRIBUTE_MEDIUMROUTERUN, MediumRouteRun),
    SKILL(ATTRIBUTE_HITPOWER, HitPower),
    SKILL(ATTRIBUTE_PRESS, Press),
    SKILL(ATTRIBUTE_RELEASE, Release),
    SKILL(ATTRIBUTE_LEADBLOCK, LeadBlock),
    SKILL(ATTRIBUTE_THROWACCURACYSHORT, ThrowAccuracyShort),
    SKILL(ATTRIBUTE_THROWACCURACYMID, ThrowAccuracyMedium),
    SKILL(ATTRIBUTE_THROWACCURACYDEEP, ThrowAccuracyDeep),
    SKILL(ATTRIBUTE_THROWONTHERUN, ThrowOnTheRun),
    SKILL(ATTRIBUTE_PLAYACTION, PlayAction),
    SKILL(ATTRIBUTE_CONFIDENCE, Confidence),
    SKILL(ATTRIBUTE_BREAKTACKLE, BreakTackle),
    SKILL(ATTRIBUTE_BREAKSACK, BreakSack),
    SKILL(ATTRIBUTE_THROWUNDERPRESSURE, ThrowUnderPressure),
    SKILL(ATTRIBUTE_SHORTROUTERUN, ShortRouteRun),
    SKILL(ATTRIBUTE_DEEPROUTERUN, DeepRouteRun),
};
#undef SKILL

/// Finds a whole-number field of a record by its name, through the record's own list of its fields.
class IntFieldByName {
public:
    explicit IntFieldByName(std::string_view name) : m_name(name) {}

    // Takes the field names as one comma-separated text, in the order of the members. The fold
    // over the comma operator runs left to right, so each member takes the next name; a text with
    // fewer names than members would make substr throw.
    template <typename... Members>
    void Add(std::string_view names, const Members&... members)
    {
        std::size_t from = 0;
        (Visit(NextName(names, from), members), ...);
    }

    const int* found = nullptr;

private:
    static std::string_view NextName(std::string_view names, std::size_t& from)
    {
        // The last name has no comma after it, so the end of the text stands in. For "A, B" the
        // first pass cuts "A" and moves from to 2; the second finds no comma, cuts " B" and trims
        // it to "B".
        const std::size_t comma = std::min(names.find(',', from), names.size());
        std::string_view name = names.substr(from, comma - from);
        from = comma + 1;
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front())))
            name.remove_prefix(1);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.remove_suffix(1);
        return name;
    }

    // Whole-number members land here and the first match wins. Members of other types go to the
    // empty template below, which still uses up their name and so keeps names and members in step.
    void Visit(std::string_view name, const int& member)
    {
        if (!found && name == m_name)
            found = &member;
    }
    template <typename T>
    void Visit(std::string_view, const T&)
    {
    }

    // A view only: the caller's text must outlive the finder.
    std::string_view m_name;
};

} // namespace

int AttributeValueOf(const PlayerCard& card, PlayerAttribute attribute)
{
    const auto field = kFields.find(attribute);
    // The data check comes first, so a card without player data is never dereferenced. A missing
    // value gives 0 here, while GetValueOfAttribute gives -1.
    return card.CardData.Value && field != kFields.end() ? (*card.CardData.Value).*(field->second.member) : 0;
}

QString GetKeyAttributeName(const PlayerCard* card, PlayerAttribute attribute)
{
    const auto field = kFields.find(attribute);
    return card && card->CardData.Value && field != kFields.end() ? QString::fromLatin1(field->second.name) : "NA";
}

int GetValueOfAttribute(const QString& propertyName, const PlayerCard* card)
{
    if (!card || !card->CardData.Value)
        return -1;
    // Kept in a local because the finder holds only a view of these bytes.
    const QByteArray name = propertyName.toUtf8();
    IntFieldByName finder({name.constData(), std::size_t(name.size())});
    // The cast is there to call DescribeJson; the finder takes the members by const reference and
    // changes none.
    const_cast<PlayerSkills&>(*card->CardData.Value).DescribeJson(finder);
    return finder.found ? *finder.found : -1;
}

AttributeValue GetAttributeKeyValuePair(PlayerAttribute attribute, const PlayerCard& card, const StaticInfo* info)
{
    // The value is looked up by field name even when a short name is shown. Without player data
    // the field name is "NA" and the value -1.
    const QString fieldName = GetKeyAttributeName(&card, attribute);
    const QString* shortName = info ? info->AttributeShortNames.Find(attribute) : nullptr;
    return {shortName && !shortName->trimmed().isEmpty() ? *shortName : fieldName,
            GetValueOfAttribute(fieldName, &card)};
}

QString GetAttributeShortName(const StaticInfo* info, PlayerAttribute attribute)
{
    if (info) {
        if (const QString* name = info->AttributeShortNames.Find(attribute); name && !name->trimmed().isEmpty())
            return *name;
    }
    // Falls back to the enum's name, unlike GetAttributeKeyValuePair, which falls back to the
    // skills field name.
    return QString(engine::EnumName(attribute));
}

std::optional<std::vector<PlayerAttribute>> KeyAttributesOf(const PlayerCard& card, const StaticInfo* info)
{
    if (!info || !card.CardData.Value)
        return std::nullopt;
    const int position = card.CardData.Value->Position;
    const QString* name = info->PositionNameMap.Find(position);
    // The position serves twice, as a key in the name map and as an offset into the list of
    // ratings. The range check keeps the iterator below from stepping past the end.
    if (!name || name->isEmpty() || position < 0 || position >= int(info->PositionKeyAttributes.size()))
        return std::nullopt;
    // Counts entries and ignores their keys: position 2 takes the third entry, whatever its first
    // part says.
    return (info->PositionKeyAttributes.begin() + position)->second;
}

std::optional<std::vector<AttributeValue>> KeyAttributeValuesOf(const PlayerCard& card, const StaticInfo* info)
{
    const auto attributes = KeyAttributesOf(card, info);
    if (!attributes)
        return std::nullopt;
    // A position with an empty list of ratings gives an empty vector, not nullopt.
    std::vector<AttributeValue> values;
    for (const PlayerAttribute attribute : *attributes)
        values.push_back(GetAttributeKeyValuePair(attribute, card, info));
    return values;
}

QString ToFeetInches(double totalInches)
{
    int feet = int(std::floor(totalInches / 12));
    int inches = int(std::nearbyint(totalInches - feet * 12.0)); // the default rounding sends halves to even
    // Rounding can fill up the last foot: 71.6 inches give 5 feet and 11.6, which rounds to 12, so
    // the result reads 6' 0" and not 5' 12".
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
    // Whole hundreds read as a whole number, with no grouping of thousands; a fraction keeps at most two decimals.
    const int wholeHundreds = valueTimesHundred / 100; // toward zero: the sign of a fraction alone is added below
    QString whole = QString::number(wholeHundreds);
    if (valueTimesHundred % 100 == 0)
        return whole;
    // Between -1 and 0 the whole part is a plain 0 and loses the sign: -50 needs the "-" to read
    // -0.5, while -250 already has it in -2.
    const QString sign = valueTimesHundred < 0 && wholeHundreds == 0 ? "-" : "";
    // Adding 100 and dropping the first digit keeps a leading zero: 705 leaves 5, then 105, then
    // "05", and reads 7.05. For 750 the text "50" loses its trailing zero and reads 7.5.
    const QString cents =
        QString::number(std::abs(valueTimesHundred % 100) + 100).mid(1).remove(QRegularExpression("0+$"));
    return sign + whole + "." + cents;
}

StatsGroups MapByTupleKey(const PlayerStatsList& stats)
{
    StatsGroups groups;
    for (const PlayerStat& stat : stats.PlayerStatList) {
        const DimensionsMap& dimensions = stat.DimensionsMapWrapper.DimensionsMap;
        // The first statistic of a pair of dimensions creates its group. Groups sort by mode, then
        // by user.
        groups[{dimensions.Mode, dimensions.User}].push_back(stat);
    }
    return groups;
}

void CopyBaseStatistics(const PlayerStatsList& base, PlayerStatsList& compare)
{
    for (PlayerStat& stat : compare.PlayerStatList) {
        // With duplicates in the base list the first match counts.
        const auto same = std::ranges::find_if(base.PlayerStatList, [&](const PlayerStat& candidate) {
            return candidate.Name == stat.Name &&
                   candidate.DimensionsMapWrapper.DimensionsMap == stat.DimensionsMapWrapper.DimensionsMap;
        });
        // Written for each compare statistic, so a value from an earlier base card is replaced, by
        // 0 if need be. Statistics that only the base card has are not added.
        stat.ValueTimesHundred2 = same == base.PlayerStatList.end() ? 0 : same->ValueTimesHundred;
    }
}

} // namespace trelm

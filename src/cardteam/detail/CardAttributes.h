#pragma once

#include "records/cardteam/CardEnums.h"
#include "records/cardteam/ItemStats.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace trelm {

struct PlayerCard;
struct StaticInfo;

/// A rating as the detail tabs show it: its short name and the card's value.
struct AttributeValue {
    QString name;
    int value = 0;
};

/// The card's value of a rating; 0 for a card without player data or a rating it does not carry.
int AttributeValueOf(const PlayerCard& card, PlayerAttribute attribute);

/// The skills field that holds the rating ("Speed"); "NA" for a card without player data or a value beyond the
/// ratings.
QString GetKeyAttributeName(const PlayerCard* card, PlayerAttribute attribute);

/// The whole-number skills field of that name; -1 for a card without player data, an unknown name or a field of
/// another kind.
int GetValueOfAttribute(const QString& propertyName, const PlayerCard* card);

/// The rating's short name, or its skills field name where the static data has none or a blank one, with the card's
/// value.
AttributeValue GetAttributeKeyValuePair(PlayerAttribute attribute, const PlayerCard& card, const StaticInfo* info);

/// The static data's short name, else the rating's own name.
QString GetAttributeShortName(const StaticInfo* info, PlayerAttribute attribute);

/// The key ratings of the card's position, named and valued. The position counts entries of the static data's list
/// in the order the gateway sent them; none when the static data, the player data or a named position is missing, or
/// the position lies beyond the list.
std::optional<std::vector<PlayerAttribute>> KeyAttributesOf(const PlayerCard& card, const StaticInfo* info);
std::optional<std::vector<AttributeValue>> KeyAttributeValuesOf(const PlayerCard& card, const StaticInfo* info);

/// 74 inches read 6' 2".
QString ToFeetInches(double totalInches);

/// Hundredths with at most two decimals: 750 reads 7.5, 300 reads 3.
QString GetStatsValueText(int valueTimesHundred);

/// Statistics by the two dimensions, each group in the reply's order.
using StatsGroups = std::map<std::pair<ModeDimension, UserDimension>, std::vector<PlayerStat>>;
StatsGroups MapByTupleKey(const PlayerStatsList& stats);

/// Puts the base card's value of each statistic beside a compare card's: the base statistic of the same name and the
/// same two dimensions. A statistic the base card lacks keeps 0.
void CopyBaseStatistics(const PlayerStatsList& base, PlayerStatsList& compare);

} // namespace trelm

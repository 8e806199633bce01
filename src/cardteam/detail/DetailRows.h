#pragma once

#include "cardteam/detail/CardAttributes.h"

#include <QVariantList>
#include <QVariantMap>

namespace trelm {

struct ChemistryInfo;

/// The rows that the rating tabs, the promote sheet and the compare screen show, as their views read them. A list
/// replaces the one before as a whole, so a shorter one leaves no row or arrow of another card behind.
namespace DetailRows {

/// A rating with its bar: "name", "value", "fill" (0 to 1) and "color".
QVariantMap Attribute(const QString& name, int value);
/// Two ratings side by side, each with its bar: also "value2" and "fill2".
QVariantMap CompareAttribute(const QString& name, int value, int value2);
/// Two texts side by side, without bars.
QVariantMap CompareAttribute(const QString& name, const QString& value, const QString& value2);

/// A difference: "value" is how far apart the two are and "mark" "up", "down" or "" for equal ones.
QVariantMap Difference(const QString& name, int value, int comparison);
/// A statistic's value alone.
QVariantMap Stat(const QString& name, int valueTimesHundred);
/// The base card's statistic on the left, the other's on the right; "mark" is "equal", "up" or "down" for the left.
QVariantMap CompareStat(const QString& name, int valueTimesHundred, int valueTimesHundred2);

/// The card's chemistries known to the chemistry data, by display order: "name", "info", "icon", "id" and the
/// card's "cardInstanceId" as decimal text, which the icon's load must report to land.
QVariantList Chemistries(const PlayerCard& card, const ChemistryInfo* chemistry);

} // namespace DetailRows
} // namespace trelm

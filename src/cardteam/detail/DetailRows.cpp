/*
 * Builds the maps and lists that views read as rows, turning numbers into display text, bar
 * lengths and arrow marks. The functions are independent and keep no state, and text for
 * statistics comes from GetStatsValueText.
 */
#include "cardteam/detail/DetailRows.h"

#include "records/cardteam/ChemistryInfo.h"
#include "records/cardteam/PlayerCard.h"
#include "shell/utility/ConstantData.h"

#include <algorithm>

namespace trelm::DetailRows {
namespace {

double Fill(int value)
{
    // A rating of 87 fills 0.87 of the bar; 120 stops at 1 and a negative one at 0.
    return std::clamp(value / 100.0, 0.0, 1.0);
}

QString MarkOf(int value, int comparison, const char* whenEqual)
{
    // Seen from the first value: 80 against 75 is "up". The caller chooses the word for a tie.
    return value > comparison ? "up" : value < comparison ? "down" : whenEqual;
}

} // namespace

QVariantMap Attribute(const QString& name, int value)
{
    // The text shows the value as it is, while bar and color are held to 0 to 100: 104 reads 104
    // beside a full bar.
    return {{"name", name},
            {"value", QString::number(value)},
            {"fill", Fill(value)},
            {"color", ConstantData::GetColorForValue(std::clamp(value, 0, 100))}};
}

QVariantMap CompareAttribute(const QString& name, int value, int value2)
{
    return {{"name", name},
            {"value", QString::number(value)},
            {"fill", Fill(value)},
            {"value2", QString::number(value2)},
            {"fill2", Fill(value2)}};
}

QVariantMap CompareAttribute(const QString& name, const QString& value, const QString& value2)
{
    return {{"name", name}, {"value", value}, {"value2", value2}};
}

QVariantMap Difference(const QString& name, int value, int comparison)
{
    // The number has no sign and the mark gives the direction: 70 against 78 gives "8" and "down".
    return {{"name", name},
            {"value", QString::number(std::abs(value - comparison))},
            {"mark", MarkOf(value, comparison, "")}};
}

QVariantMap Stat(const QString& name, int valueTimesHundred)
{
    return {{"name", name}, {"value", GetStatsValueText(valueTimesHundred)}, {"mark", QString()}};
}

QVariantMap CompareStat(const QString& name, int valueTimesHundred, int valueTimesHundred2)
{
    // The mark compares the raw hundredths, since the texts would not compare as numbers.
    return {{"name", name},
            {"value", GetStatsValueText(valueTimesHundred)},
            {"value2", GetStatsValueText(valueTimesHundred2)},
            {"mark", MarkOf(valueTimesHundred, valueTimesHundred2, "equal")}};
}

QVariantList Chemistries(const PlayerCard& card, const ChemistryInfo* chemistry)
{
    // Points into the chemistry data, which must stay unchanged until the rows are built. Without
    // that data no row results.
    std::vector<const SynergyChemistryInfo*> found;
    for (const SynergyList& synergy : card.SynergyList) {
        if (const auto* info = chemistry ? chemistry->ChemistryDataMap.Find(synergy.SynergyId) : nullptr)
            found.push_back(info);
    }
    // Stable, so chemistries of equal display order keep the card's own order.
    std::ranges::stable_sort(found, std::less<>(), &SynergyChemistryInfo::DisplayOrder);
    QVariantList rows;
    // The card's id travels as text because a QML number is a double and holds whole numbers
    // exactly only up to 2^53.
    for (const SynergyChemistryInfo* info : found)
        rows.append(QVariantMap{{"name", info->TitleText},
                                {"info", info->FlavorText},
                                {"icon", info->IconImageLowResolution},
                                {"id", info->SynergyId},
                                {"cardInstanceId", QString::number(card.CardInstanceId)}});
    return rows;
}

} // namespace trelm::DetailRows

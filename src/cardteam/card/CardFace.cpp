/*
 * Turns a card, with the team data when there is any, into the plain values a tile prints: texts,
 * badge flags and two colours. The lineup badge comes from a search of the depth chart and the
 * edge colour from a fixed table. Nothing here keeps state or touches a view, so equal input gives
 * an equal face.
 */
#include "cardteam/card/CardFace.h"

#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/StaticInfo.h"

#include <algorithm>

namespace trelm {
namespace {

/// Printed colours of the card stock, the same in either colour mode: the card is art, not chrome.
constexpr QRgb kRarityColors[] = {
    0xffb07a4f, // bronze
    0xffc9d1da, // silver
    0xffe7bd4a, // gold
    0xffd8344f, // ruby
    0xff7fe3f2, // diamond
};
constexpr QRgb kPlainEdge = 0xff8a94a3;

} // namespace

QColor RarityColor(int tier)
{
    // Tiers count from 1: tier 1 reads entry 0 and tier 5 entry 4, while 0, 6 or a negative tier
    // gets the plain edge.
    return tier >= 1 && tier <= int(std::size(kRarityColors)) ? QColor::fromRgba(kRarityColors[tier - 1])
                                                              : QColor::fromRgba(kPlainEdge);
}

bool IsInLineup(const CardTeamData* data, qint64 cardInstanceId, int position)
{
    if (!data || !data->depthChart)
        return false;
    const auto* entry = data->depthChart->DepthChartMap.Find(static_cast<PlayerPositionRole>(position));
    return entry && std::ranges::any_of(entry->DepthChartEntityList, [&](const DepthChartEntity& entity) {
               return entity.CardInstanceId == cardInstanceId;
           });
}

CardFace CardFace::Of(const PlayerCard& card, const CardTeamData* data)
{
    CardFace face;
    const PlayerSkills* skills = card.CardData.Value.get();
    face.firstName = card.FirstName;
    card.GetPositionAndSecondNameString(face.position, face.secondName);
    // Testing skills first keeps a card without them from being read for its position.
    face.showLineUp = skills && IsInLineup(data, card.CardInstanceId, skills->Position);
    face.showLimited = card.IsLimitedEdition;
    // A card that can be neither auctioned nor traded counts as bound too, except a wildcard,
    // which needs IsBound itself.
    face.showBound =
        card.IsBound || (!card.IsAuctionable && !card.IsTradeable && card.Type != ECardType::CARDTYPE_WILDCARD);
    if (card.Type == ECardType::CARDTYPE_PLAYER && skills) {
        face.rating = QString::number(skills->OverallRating);
        if (data && data->staticInfo) {
            if (const QString* name = data->staticInfo->PositionNameMap.Find(skills->Position))
                face.title = *name;
        }
    }
    face.printColor = card.IsLightMode ? QColor(Qt::black) : QColor(Qt::white);
    face.rarityColor = RarityColor(card.Tier);
    return face;
}

} // namespace trelm

/*
 * Shows a card beside a starter and lists how far apart they are, first overall and then for each
 * key rating. Differences are taken from the player card's side, so "up" means that it beats the
 * starter.
 */
#include "cardteam/detail/CompareVsStarter.h"

#include "cardteam/detail/DetailRows.h"
#include "records/cardteam/CardTeamData.h"

#include "engine/core/Log.h"

namespace trelm {

void CompareVsStarter::InitCompareVsStarter(const std::shared_ptr<PlayerCard>& playerCard,
                                            const std::shared_ptr<PlayerCard>& starterCard)
{
    // Returns before anything is touched, so the previous pair stays on show.
    if (!playerCard || !starterCard) {
        engine::log::Error("Player card or starter card is not set properly.");
        return;
    }
    playerUICard()->UpdateTuple(playerCard, 0);
    starterPlayerUICard()->UpdateTuple(starterCard, 0);
    SetOvrRows({DetailRows::Difference("Vs", playerCard->OverallRating(), starterCard->OverallRating())});
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    QVariantList rows;
    // The player card's position picks the ratings for both cards.
    if (const auto attributes = KeyAttributesOf(*playerCard, info))
        for (const PlayerAttribute attribute : *attributes)
            rows.append(DetailRows::Difference(GetAttributeShortName(info, attribute),
                                               AttributeValueOf(*playerCard, attribute),
                                               AttributeValueOf(*starterCard, attribute)));
    // Set even when empty, which clears the last card's rows.
    SetAttributeRows(rows);
}

} // namespace trelm

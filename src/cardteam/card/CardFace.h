#pragma once

#include "records/cardteam/PlayerCard.h"

#include <QColor>

namespace trelm {

class CardTeamData;

/// What a card tile prints over its pictures, worked out from the card alone.
struct CardFace {
    QString firstName;
    QString secondName;
    QString position;
    /// Empty for every card that is not a player.
    QString rating;
    QString title;
    bool showLineUp = false;
    bool showBound = false;
    bool showLimited = false;
    /// Dark print, for cards whose art is pale.
    QColor printColor;
    /// The edge of the frame, by the card's rarity; shown while no frame picture has arrived.
    QColor rarityColor;

    bool operator==(const CardFace&) const = default;

    static CardFace Of(const PlayerCard& card, const CardTeamData* data);
};

/// True when the depth chart lists the card at that position.
bool IsInLineup(const CardTeamData* data, qint64 cardInstanceId, int position);

/// The edge colour of a rarity tier; a plain steel for a tier that has none.
QColor RarityColor(int tier);

} // namespace trelm

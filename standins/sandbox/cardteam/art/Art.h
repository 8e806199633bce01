#pragma once

#include "sandbox/cardteam/art/Canvas.h"
#include "sandbox/cardteam/world/Catalog.h"

/// The drawings of the card-team mode. A card is three pictures of one size, stacked: backdrop, subject and frame.
namespace sandbox::cardteam::art {

inline constexpr int kCardWidth = 400;
inline constexpr int kCardHeight = 560;
inline constexpr int kIconSize = 128;

Shape CardOutline();
/// Polished metal of that colour, lit along the line.
Paint Metal(Colour colour, Point from, Point to);
void DrawEmblem(Canvas& canvas, Emblem emblem, Point centre, double size, const Paint& paint);
/// Fills all there is with a look's colours and motif.
void DrawField(Canvas& canvas, const Look& look);

void DrawBackdrop(Canvas& canvas, const Look& look);
/// Its plates are left empty for the app's labels.
void DrawFrame(Canvas& canvas, const Look& look, bool withRatingPlate);
void DrawStamp(Canvas& canvas, const Look& look);
void DrawChemistry(Canvas& canvas, const Chemistry& chemistry);

/// A team's colours.
struct Kit {
    Colour main;
    Colour trim;
};

Kit KitOf(int teamId);
void DrawPlayer(Canvas& canvas, const Item& item);
void DrawCoach(Canvas& canvas, const Item& item);
void DrawUniform(Canvas& canvas, const Item& item);
void DrawWildcard(Canvas& canvas, const Item& item);
/// Whatever the item shows: a person, a thing or, for a pack, the whole wrapper.
void DrawSubject(Canvas& canvas, const Item& item);

} // namespace sandbox::cardteam::art

/*
 * Draws the picture in the middle of a card, chosen by the type of the item. DrawSubject is the
 * entry: it passes some types straight to a painter that works in card coordinates, and sends the
 * others through a helper that moves a drawing made about the origin to its place, with an
 * optional tilt. Colours come from the team's kit for the playbook and the stadium, and from the
 * item's look for the medal, ticket, strategy and pack. Shapes are stacked from back to front, so
 * moving a call changes what is hidden.
 */
#include "sandbox/cardteam/art/Art.h"

#include <fmt/format.h>

#include <algorithm>

// Things are drawn about the origin.
namespace sandbox::cardteam::art {
namespace {

constexpr Colour kTurf = Colour::Rgb(0x1F9A4E);
constexpr Colour kPaper = Colour::Rgb(0xFBF4E2);

void DrawPlaybook(Canvas& canvas, const Item& item)
{
    const Kit kit = KitOf(item.teamId);
    canvas.Fill(RoundedBox(-112, -142, 112, 150, 18),
                Paint::Linear({0, -142}, {0, 150}, {kit.main.Lighter(0.15), kit.main.Darker(0.3)}));
    // The page is 16 narrower than the cover on either side, which leaves the cover visible as a
    // border.
    canvas.Fill(RoundedBox(-96, -118, 96, 134, 8), kPaper);
    canvas.Fill(RoundedBox(-44, -156, 44, -108, 12), Metal(kit.trim, {-44, -156}, {44, -108}));
    canvas.Stroke("M-84 30 L84 30", 2, kInk.Faded(0.3));
    for (int x = -64; x <= 64; x += 32) {
        canvas.Stroke(Circle({1.0 * x, 52}, 10), 4.5, kit.main);
        canvas.Placed({{x * 0.7, 8}}, [&] { canvas.Stroke("M-7 -7 L7 7 M7 -7 L-7 7", 4.5, Colour::Rgb(0xD23B3B)); });
    }
    canvas.Stroke(Circle({0, 98}, 10), 4.5, kit.main);
    canvas.Stroke(
        "M-66 40 L-70 -40 L-22 -80 M-40 -80 L-22 -80 L-26 -62 M66 40 C84 -10 76 -50 40 -62 M50 -48 L40 -62 L56 -70",
        4.5, kit.main);
}

void DrawStadium(Canvas& canvas, const Item& item)
{
    const Kit kit = KitOf(item.teamId);
    canvas.BothSides([&] {
        canvas.Stroke("M122 -10 L132 -116", 7, Colour::Rgb(0x39415A));
        canvas.Fill(RoundedBox(104, -142, 160, -108, 6), Colour::Rgb(0x232838));
        for (int lamp = 0; lamp < 6; ++lamp) {
            // Splits six lamps into two rows of three: lamp 4 is in row 1, column 1, at (132,
            // -118).
            const int row = lamp / 3;
            canvas.Fill(Circle({116.0 + lamp % 3 * 16, -132.0 + row * 14.0}, 5.5), kWhite);
        }
    });
    const Shape wall = "M-172 20 L-158 96 C-120 172 120 172 158 96 L172 20 Z";
    canvas.Fill(
        wall, Paint::Linear({-172, 0}, {172, 0}, {kit.main.Darker(0.5), kit.main.Lighter(0.15), kit.main.Darker(0.3)}));
    canvas.Inside(wall, [&] {
        // The lower ends rise towards the sides to follow the curved wall: y is 140 at x = 0 but
        // about 97 at x = 150. The clip cuts off whatever still overshoots.
        for (int x = -150; x <= 150; x += 25)
            canvas.Stroke(Line({1.0 * x, 40}, {x * 0.92, 140 - x * x / 520.0}), 8, kit.trim.Faded(0.75));
    });
    const Shape bowl = Ellipse({0, 20}, 172, 88);
    canvas.Fill(bowl, kit.main.Darker(0.35));
    canvas.Inside(bowl, [&] {
        for (int ring = 0; ring < 4; ++ring)
            canvas.Stroke(Ellipse({0, 26.0 + ring * 5}, 160 - ring * 13, 82 - ring * 8), 6,
                          ring % 2 ? kit.trim.Darker(0.2) : kit.main.Lighter(0.3));
        canvas.Fill(Ellipse({0, 48}, 108, 50), kTurf);
        canvas.Stroke("M-66 20 L66 20 L84 72 L-84 72 Z", 2.5, kWhite);
        // The lines spread from 24 apart at the far side to 31 at the near side, matching the
        // pitch outline, which widens from 66 to 84 either side of the centre.
        for (int line = -2; line <= 2; ++line)
            canvas.Stroke(Line({line * 24.0, 20}, {line * 31.0, 72}), 1.6, kWhite);
    });
    // Drawn last and outside the clip, so the rim keeps its full width and covers the cut ends of
    // the rings.
    canvas.Stroke(bowl, 9, kPaper);
}

void DrawMedal(Canvas& canvas, const Item& item)
{
    const Look& look = item.CardLook();
    const Colour metal = Colour::Rgb(look.metal), deep = Colour::Rgb(look.deep);
    // The ribbons come before the disc, which then hides their upper ends.
    canvas.BothSides([&] {
        canvas.Fill("M10 60 L70 40 L108 166 L70 150 L48 184 Z", deep.Lighter(0.12));
        canvas.Stroke("M44 66 L70 146", 9, metal);
    });
    canvas.Fill(Polygon({0, -10}, 24, 128, 116), Metal(metal, {-110, -120}, {110, 100}));
    canvas.Fill(Circle({0, -10}, 98),
                Paint::Radial({0, -50}, 140, {deep.Mixed(Colour::Rgb(look.bright), 0.4), deep.Darker(0.3)}));
    canvas.Stroke(Circle({0, -10}, 88), 2, metal);
    DrawEmblem(canvas, item.emblem, {0, -10}, 122, Paint::Linear({0, -50}, {0, 50}, {kWhite, metal}));
}

void DrawTicket(Canvas& canvas, const Item& item)
{
    const Colour deep = Colour::Rgb(item.CardLook().deep).Lighter(0.1);
    // The curves bite a notch into each short side. Control points at 124 pull the edge in only to
    // 130.5, so the notch stays clear of the inner border at 118.
    canvas.Fill(
        "M-150 -78 L150 -78 L150 -20 C124 -20 124 20 150 20 L150 78 L-150 78 L-150 20 C-124 20 -124 -20 -150 -20 Z",
        kPaper);
    canvas.Stroke(RoundedBox(-118, -62, 118, 62, 8), 3, deep);
    DrawEmblem(canvas, item.emblem, {-68, 0}, 72, deep);
    canvas.Fill(canvas.Lettering("ADMIT", {42, -6}, 38, 125), deep);
    canvas.Fill(canvas.Lettering("ONE", {42, 38}, 46, 125), deep);
}

void DrawStrategy(Canvas& canvas, const Item& item)
{
    const Colour metal = Colour::Rgb(item.CardLook().metal);
    canvas.Fill(Polygon({}, 6, 148), Metal(metal, {-120, -120}, {120, 120}));
    canvas.Fill(Polygon({}, 6, 130), Paint::Linear({0, -130}, {0, 130}, {kTurf.Darker(0.35), kTurf.Darker(0.75)}));
    canvas.Inside(Polygon({}, 6, 130), [&] {
        for (int y = -96; y <= 96; y += 32)
            canvas.Stroke(Line({-120, 1.0 * y}, {120, 1.0 * y}), 2, kWhite.Faded(0.16));
    });
    DrawEmblem(canvas, item.emblem, {}, 140, Paint::Linear({0, -50}, {0, 50}, {kWhite, metal}));
}

std::string Capitals(std::string text)
{
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII text. Letters are converted byte by byte, so
    // a character of several bytes is not treated as one letter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// The serrated seam at the top of a wrapper.
void DrawSeam(Canvas& canvas, Colour metal)
{
    Shape seam = "M24 52";
    // Each step adds one tooth, down to 14 and up to 6. The width of 352 is exactly 22 steps of
    // 16, so the last tooth meets the closing corner at 376.
    for (int x = 24; x < 376; x += 16)
        seam += fmt::format(" L{} 14 L{} 6", x, x + 8);
    canvas.Fill(seam + " L376 14 L376 52 Z", Metal(metal, {24, 0}, {376, 0}));
    for (int y = 24; y < 52; y += 8)
        canvas.Stroke(Line({25, 1.0 * y}, {375, 1.0 * y}), 1.6, kInk.Faded(0.28));
}

void DrawPack(Canvas& canvas, const Item& item)
{
    const Look& look = item.CardLook();
    // A light look darkens the deep colour more, 0.45 against 0.1, because white lettering and a
    // pale emblem are set on it.
    const Colour metal = Colour::Rgb(look.metal), deep = Colour::Rgb(look.deep).Darker(look.light ? 0.45 : 0.1);
    const Shape pouch = "M24 50 L376 50 C364 130 364 430 376 510 L24 510 C36 430 36 130 24 50 Z";
    canvas.Inside(pouch, [&] {
        DrawField(canvas, look);
        canvas.Fill(Polygon({200, 208}, 6, 124), kInk.Faded(0.3));
        canvas.Fill(Polygon({200, 202}, 6, 118), Metal(metal, {100, 100}, {300, 300}));
        canvas.Fill(Polygon({200, 202}, 6, 104),
                    Paint::Linear({0, 100}, {0, 306}, {deep.Lighter(0.12), deep.Darker(0.4)}));
        DrawEmblem(canvas, item.emblem, {200, 202}, 128, Paint::Linear({0, -50}, {0, 50}, {kWhite, metal}));
        // The band is 440 wide, so even when tilted by 6 degrees its ends lie beyond the pouch and
        // the clip trims them to the wrapper's sides.
        canvas.Placed({{200, 410}, 1, -6}, [&] {
            canvas.Fill(RoundedBox(-220, -62, 220, 62, 0), deep.Darker(0.3).Faded(0.94));
            canvas.Stroke(RoundedBox(-220, -62, 220, 62, 0), 5, Metal(metal, {-200, 0}, {200, 0}));
            canvas.Fill(canvas.Lettering(Capitals(item.firstName), {0, 2}, 62, 290, true), kWhite);
            canvas.Fill(canvas.Lettering(Capitals(item.secondName), {0, 44}, 38, 290, true), metal);
        });
        const Colour none = kWhite.Faded(0);
        // Comes after the emblem and the band so that the shading falls on them too: dark at both
        // sides, with a long clear stretch between.
        canvas.Flood(Paint::Linear({24, 0}, {376, 0},
                                   {kInk.Faded(0.55), kWhite.Faded(0.22), none, none, none, none, none, none, none,
                                    none, none, kWhite.Faded(0.08), kInk.Faded(0.6)}));
        canvas.Fill("M230 50 L310 50 L24 420 L24 316 Z", kWhite.Faded(0.09));
    });
    DrawSeam(canvas, metal);
    // A half turn about the far corner maps (x, y) to (width - x, height - y), so the same seam
    // serves the bottom. On a card of 400 by 560 its inner edge at 52 lands at 508, overlapping
    // the pouch that ends at 510. Both seams stay outside the clip, since their teeth reach past
    // the pouch.
    canvas.Placed({{kCardWidth, kCardHeight}, 1, 180}, [&] { DrawSeam(canvas, metal); });
}

} // namespace

void DrawSubject(Canvas& canvas, const Item& item)
{
    // Moves the origin to the middle of the card at height 240. DrawPack must not go through here,
    // as its coordinates are already those of the card.
    const auto centred = [&](void (*draw)(Canvas&, const Item&), double degrees = 0) {
        canvas.Lifted([&] { canvas.Placed({{kCardWidth / 2.0, 240}, 1, degrees}, [&] { draw(canvas, item); }); });
    };
    switch (item.type) {
    case ItemType::Player:
        return DrawPlayer(canvas, item);
    case ItemType::Coach:
        return DrawCoach(canvas, item);
    case ItemType::Uniform:
        return DrawUniform(canvas, item);
    case ItemType::Wildcard:
        return DrawWildcard(canvas, item);
    case ItemType::Pack:
        return DrawPack(canvas, item);
    case ItemType::Playbook:
        return centred(DrawPlaybook, -7);
    case ItemType::Stadium:
        return centred(DrawStadium);
    case ItemType::Collectible:
        return centred(DrawMedal);
    case ItemType::Ticket:
        return centred(DrawTicket, -14);
    case ItemType::Strategy:
        return centred(DrawStrategy);
    }
}

} // namespace sandbox::cardteam::art

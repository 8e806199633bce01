/*
 * Paints the layers of a card around its subject: the patterned field, the border with its plates,
 * and the small stamp and chemistry icons. A Look supplies the colours, motif and emblem;
 * DrawField picks a motif painter from a table and lays it over a radial glow, while DrawEmblem
 * scales one fixed drawing to the size and place a caller wants. Later strokes cover earlier ones,
 * so the order of calls inside a function is part of its result.
 */
#include "sandbox/cardteam/art/Art.h"
#include "sandbox/core/Dice.h"

#include <fmt/format.h>

namespace sandbox::cardteam::art {
namespace {

constexpr Point kGlow{205, 220};
constexpr Point kIconCentre{kIconSize / 2.0, kIconSize / 2.0};

constexpr const char* kFlame =
    "M4 -50 C10 -26 38 -14 38 14 C38 36 20 50 0 50 C-22 50 -38 34 -38 14 C-38 0 -30 -10 -22 -20 "
    "C-20 -10 -16 -6 -11 -4 C-14 -22 -10 -38 4 -50 Z M0 40 C10 40 17 33 17 24 C17 13 6 9 2 -2 "
    "C-6 8 -17 14 -17 25 C-17 33 -10 40 0 40 Z";

void DrawStripes(Canvas& canvas, Colour light)
{
    // For a negative odd i the remainder is -1, which still counts as true, so wide and narrow
    // stripes keep alternating below zero. The lower ends run from x = -392 to 414, because each
    // stripe leans 400 to the right on its way up.
    for (int i = -6; i < 8; ++i)
        canvas.Stroke(Line({i * 62.0 - 20, 600}, {i * 62.0 + 380, -40}), i % 2 ? 26 : 6, light.Faded(0.14));
}

void DrawHoneycomb(Canvas& canvas, Colour light)
{
    Dice dice(0, 3);
    for (int row = 0; row < 12; ++row) {
        // Odd rows shift by 29.5, half the 59 between columns. Rows are 51 apart, about 59 times
        // 0.866, so a cell is nearly as far from the cells above and below as from those beside
        // it.
        for (int column = 0; column < 8; ++column)
            canvas.Fill(Polygon({column * 59 + row % 2 * 29.5, row * 51.0}, 6, 32),
                        light.Faded(dice.Between(3, 18) / 100.0));
    }
}

void DrawRays(Canvas& canvas, Colour light)
{
    // Each wedge fills 8 degrees of an 18 degree step. The radius of 480 exceeds the distance from
    // kGlow to the farthest corner, about 397 to (0, 560), so no wedge ends inside the card.
    for (int degrees = 0; degrees < 360; degrees += 18) {
        const Point from = Around(kGlow, 480, degrees), to = Around(kGlow, 480, degrees + 8);
        canvas.Fill(fmt::format("{} L{} {} Z", Line(from, to), kGlow.x, kGlow.y), light.Faded(0.17));
    }
}

void DrawShards(Canvas& canvas, Colour light)
{
    // Builds new dice from the grid position on every call, so cells that share a corner get the
    // same jittered point and their shards meet without gaps. Even with the largest roll of 28 the
    // first corners lie at -2, just off the card.
    const auto corner = [](int column, int row) {
        Dice dice(column + 1, row + 1);
        return Point{column * 90.0 - 30 + dice.Between(-28, 28), row * 90.0 - 30 + dice.Between(-28, 28)};
    };
    Dice dice(0, 4);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 6; ++column) {
            for (const Point tip : {corner(column, row), corner(column + 1, row + 1)}) {
                const Shape shard =
                    fmt::format("{} L{} {} Z", Line(corner(column + 1, row), corner(column, row + 1)), tip.x, tip.y);
                canvas.Fill(shard, light.Faded(dice.Between(0, 26) / 100.0));
                canvas.Stroke(shard, 1, light.Faded(0.2));
            }
        }
    }
}

void DrawGrid(Canvas& canvas, Colour light)
{
    for (int i = -9; i <= 9; ++i)
        canvas.Stroke(Line({200 + i * 24.0, 270}, {200 + i * 130.0, 560}), 2, light.Faded(0.5));
    // y moves by the current gap before the gap grows, giving lines at 270, 280, 293.5 and so on;
    // the widening spacing makes the floor seem to come nearer.
    for (double y = 270, gap = 10; y < kCardHeight; y += gap, gap *= 1.35)
        canvas.Stroke(Line({0, y}, {kCardWidth, y}), 2, light.Faded(0.5));
    // Goes from wide and faint to narrow and bright, so the sharp circle ends up on top of its own
    // halo.
    for (const auto& [width, opacity] : {std::pair{22, 0.1}, {11, 0.22}, {4, 0.95}})
        canvas.Stroke(Circle({205, 195}, 140), width, light.Faded(opacity));
}

void DrawRings(Canvas& canvas, Colour light)
{
    // Steps of 26 from 110 leave remainders by 4 of 2 and 0 in turn, so the widths alternate:
    // radius 110 is drawn 9 wide, 136 only 2.
    for (int radius = 110; radius < 420; radius += 26)
        canvas.Stroke(Circle(kGlow, radius), radius % 4 ? 9 : 2, light.Faded(0.3));
}

void DrawFlames(Canvas& canvas, Colour light)
{
    Dice dice(0, 5);
    for (int i = 0; i < 16; ++i) {
        const int row = i / 8;
        canvas.Placed(
            {{i % 8 * 56.0, 230.0 + row * 150.0 + dice.Between(-70, 50)}, dice.Between(22, 38) / 10.0, 0, i % 2 == 0},
            [&] {
                canvas.Fill(kFlame, Paint::Linear({0, -50}, {0, 50}, {light.Faded(0.45), light.Faded(0)}));
            });
    }
}

/// By `Look::Motif`.
constexpr void (*kMotifs[])(Canvas&, Colour) = {DrawStripes, DrawHoneycomb, DrawRays,  DrawShards,
                                                DrawGrid,    DrawRings,     DrawFlames};

void DrawSparkles(Canvas& canvas, const Look& look)
{
    Dice dice(look.bright, 0);
    for (int i = 0; i < 26; ++i) {
        const Point at{1.0 * dice.Between(20, 380), 1.0 * dice.Between(20, 420)};
        const double size = dice.Between(6, 14);
        canvas.Fill(i % 4 == 0 ? Polygon(at, 4, size, size / 5) : Circle(at, size / 6),
                    kWhite.Faded(dice.Between(35, 90) / 100.0));
    }
}

/// Emblems are drawn in a box of 100 about the origin.
void DrawUnitEmblem(Canvas& canvas, Emblem emblem, const Paint& paint)
{
    // Repeats one shape at equal turns about the origin, so a caller draws a single spoke pointing
    // up; a count of 12 sets them 30 degrees apart.
    const auto spokes = [&](int count, const Shape& shape, double width) {
        for (int i = 0; i < count; ++i)
            canvas.Placed({.degrees = 360.0 * i / count}, [&] { canvas.Stroke(shape, width, paint); });
    };
    switch (emblem) {
    case Emblem::Shield:
        return canvas.Fill(
            "M0 -48 C14 -38 28 -36 40 -36 C42 6 30 34 0 50 C-30 34 -42 6 -40 -36 C-28 -36 -14 -38 0 -48 Z "
            "M0 -14 L-24 6 L-24 20 L0 0 L24 20 L24 6 Z",
            paint);
    case Emblem::Star:
        return canvas.Fill(Polygon({0, 3}, 5, 53, 22), paint);
    case Emblem::Sun:
        spokes(12, "M0 -35 L0 -47", 7);
        return canvas.Fill(Circle({}, 25), paint);
    case Emblem::Snowflake:
        return spokes(6, "M0 0 L0 -47 M-13 -39 L0 -27 L13 -39", 7);
    case Emblem::Moon:
        canvas.Fill(Polygon({24, -18}, 4, 20, 6), paint);
        return canvas.Fill(
            "M-6 -46 C-32 -40 -46 -20 -46 2 C-46 28 -26 47 0 47 C20 47 38 34 44 14 C4 34 -30 -6 -6 -46 Z", paint);
    case Emblem::Crown:
        return canvas.Fill("M-48 -26 L-22 -2 L0 -42 L22 -2 L48 -26 L38 24 L-38 24 Z M-38 31 L38 31 L38 42 L-38 42 Z",
                           paint);
    case Emblem::Flame:
        return canvas.Fill(kFlame, paint);
    case Emblem::Bolt:
        return canvas.Fill("M14 -50 L-32 8 L-4 8 L-14 50 L32 -12 L4 -12 Z", paint);
    case Emblem::Target:
        spokes(4, "M0 -24 L0 -47", 8);
        canvas.Stroke(Circle({}, 34), 8, paint);
        return canvas.Fill(Circle({}, 11), paint);
    case Emblem::Chevrons:
        return canvas.Stroke("M-32 -4 L0 -34 L32 -4 M-32 32 L0 2 L32 32", 15, paint);
    case Emblem::Gem:
        return canvas.Fill(
            "M-28 -36 L-6 -36 L-20 -14 L-48 -14 Z M28 -36 L48 -14 L20 -14 L6 -36 Z M0 -35 L14 -14 L-14 -14 Z "
            "M-47 -9 L-20 -9 L-6 38 Z M47 -9 L6 38 L20 -9 Z M-15 -9 L15 -9 L0 46 Z",
            paint);
    }
}

} // namespace

Shape CardOutline()
{
    return RoundedBox(0, 0, kCardWidth, kCardHeight, 28);
}

Paint Metal(Colour colour, Point from, Point to)
{
    return Paint::Linear(from, to,
                         {colour.Lighter(0.7), colour, colour.Darker(0.4), colour.Lighter(0.55), colour,
                          colour.Darker(0.45), colour.Lighter(0.2)});
}

void DrawEmblem(Canvas& canvas, Emblem emblem, Point centre, double size, const Paint& paint)
{
    // Size is measured against the emblem box of 100, so 64 gives a scale of 0.64. Callers write
    // their gradients in the same box, from -50 to 50, whatever size they ask for.
    canvas.Placed({centre, size / 100}, [&] { DrawUnitEmblem(canvas, emblem, paint); });
}

void DrawField(Canvas& canvas, const Look& look)
{
    const Colour deep = Colour::Rgb(look.deep), bright = Colour::Rgb(look.bright);
    canvas.Flood(Paint::Radial(kGlow, 340, {bright.Lighter(0.35), bright, bright.Mixed(deep, 0.6), deep}));
    // The table order has to follow the enum, as nothing checks the index. Adding a motif means
    // adding its painter at the same position.
    kMotifs[static_cast<int>(look.motif)](canvas, look.light ? kWhite : Colour::Rgb(look.metal).Lighter(0.2));
    if (look.motif != Look::Motif::Stripes && look.motif != Look::Motif::Honeycomb)
        DrawSparkles(canvas, look);
}

void DrawBackdrop(Canvas& canvas, const Look& look)
{
    // DrawField floods without clipping, so each caller sets the bounds: the card outline here,
    // the pouch in DrawPack.
    canvas.Inside(CardOutline(), [&] { DrawField(canvas, look); });
}

void DrawFrame(Canvas& canvas, const Look& look, bool withRatingPlate)
{
    const Colour metal = Colour::Rgb(look.metal), deep = Colour::Rgb(look.deep);
    const Colour plate = look.light ? Colour::Rgb(look.bright).Lighter(0.5) : deep.Darker(0.15);
    const Colour plateEdge = look.light ? plate.Mixed(metal, 0.55) : plate.Darker(0.55);
    const Paint polish = Metal(metal, {0, 0}, {kCardWidth, kCardHeight});
    const auto drawPlate = [&](const Shape& shape, double top, double bottom) {
        // Goes first so that the fill hides its inner half; 6 remain outside the plate as a
        // shadow, of which the metal line then takes 2.
        canvas.Stroke(shape, 12, kInk.Faded(0.25));
        canvas.Fill(shape, Paint::Linear({0, top}, {0, bottom}, {plate, plateEdge}));
        canvas.Stroke(shape, 4, polish);
    };

    canvas.Inside(CardOutline(), [&] {
        canvas.Fill("M150 0 L235 0 L0 330 L0 210 Z M255 0 L272 0 L0 382 L0 358 Z", kWhite.Faded(0.06));
        canvas.Fill(RoundedBox(0, 370, kCardWidth, 440, 0),
                    Paint::Linear({0, 370}, {0, 440}, {deep.Faded(0), deep.Faded(0.6)}));
        drawPlate("M0 416 L44 416 L62 430 L338 430 L356 416 L400 416 L400 560 L0 560 Z", 430, 560);
        if (withRatingPlate)
            drawPlate("M0 0 L120 0 L120 118 L96 142 L0 142 Z", 0, 142);
        // Strokes are centred on the outline and the clip removes the outer half, so 25 shows as
        // 12.5 and the metal's 22 as 11. That leaves 1.5 of shadow inside the metal, and the
        // highlight at 5.5 runs along its middle. The border follows the plates to cover their
        // outer edges.
        canvas.Stroke(CardOutline(), 25, kInk.Faded(0.45));
        canvas.Stroke(CardOutline(), 22, polish);
        canvas.Stroke(RoundedBox(5.5, 5.5, kCardWidth - 5.5, kCardHeight - 5.5, 23), 1.2, kWhite.Faded(0.55));
        canvas.Stroke(CardOutline(), 3, metal.Darker(0.5));
    });
}

void DrawStamp(Canvas& canvas, const Look& look)
{
    const Colour deep = Colour::Rgb(look.deep), metal = Colour::Rgb(look.metal);
    canvas.Fill(Polygon(kIconCentre, 6, 62), Metal(metal, {0, 0}, {kIconSize, kIconSize}));
    canvas.Fill(Polygon(kIconCentre, 6, 53),
                Paint::Linear({0, 10}, {0, 118}, {deep.Mixed(Colour::Rgb(look.bright), 0.25), deep.Darker(0.4)}));
    DrawEmblem(canvas, look.emblem, kIconCentre, 64, metal.Lighter(0.55));
}

void DrawChemistry(Canvas& canvas, const Chemistry& chemistry)
{
    const Colour colour = Colour::Rgb(chemistry.colour);
    canvas.Fill(Circle(kIconCentre, 62),
                Paint::Linear({0, 0}, {0, kIconSize}, {colour.Lighter(0.2), colour.Darker(0.35)}));
    canvas.Stroke(Circle(kIconCentre, 54), 3, kWhite.Faded(0.45));
    DrawEmblem(canvas, chemistry.emblem, kIconCentre, 68, kWhite);
}

} // namespace sandbox::cardteam::art

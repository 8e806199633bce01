/*
 * Draws the subjects of cards: players, coaches, uniforms and wildcards. Each public drawing
 * function takes its colours and choices from the item and hands a callback to Stage, which
 * places, lifts and clips the figure on the card. Figures are painted from back to front, so the
 * order of calls decides what covers what. Player holds the gear shared by DrawPlayer, which draws
 * all of it, and DrawUniform, which uses the jersey alone.
 */
#include "sandbox/Teams.h"
#include "sandbox/cardteam/art/Art.h"
#include "sandbox/cardteam/world/Positions.h"
#include "sandbox/core/Dice.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <optional>

// People are drawn about x = 0, with the top of the head near y = 90.
namespace sandbox::cardteam::art {
namespace {

constexpr std::uint32_t kSkins[] = {0xF0C3A0, 0xDDA57A, 0xB97C50, 0x8E5A38, 0x6B4129, 0x7C4C30};
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr Colour kCloth = Colour::Rgb(0xF1F4FA);

// The hem at y = 600 falls below Stage's clip, which ends at 554: DrawPlayer's placements put it
// near 588 or 574. A player therefore never shows a lower edge.
constexpr const char* kJersey =
    "M0 246 L38 238 C60 246 96 246 124 260 C152 274 162 304 160 348 L110 360 C106 420 96 480 94 600 "
    "L-94 600 C-96 480 -106 420 -110 360 L-160 348 C-162 304 -152 274 -124 260 C-96 246 -60 246 -38 238 Z";
constexpr const char* kHelmet = "M0 88 C44 88 70 118 70 162 C70 186 68 206 60 224 C55 236 46 243 36 246 L-36 246 "
                                "C-46 243 -55 236 -60 224 C-68 206 -70 186 -70 162 C-70 118 -44 88 0 88 Z";
constexpr const char* kFace =
    "M-46 158 Q0 148 46 158 C50 178 47 198 40 212 L30 242 Q0 260 -30 242 L-40 212 C-47 198 -50 178 -46 158 Z";
// Open lines, meant for stroking only, unlike the closed outlines above.
constexpr const char* kMask =
    "M-52 155 Q0 142 52 155 M-52 155 L-59 200 L-48 234 Q-28 264 0 264 Q28 264 48 234 L59 200 L52 155 "
    "M-59 200 Q0 220 59 200 M-53 220 Q0 244 53 220 M-23 209 L-18 261 M23 209 L18 261";

/// Where an arm goes from its shoulder.
struct Arm {
    // Points are given for the side where x is positive; Player::Draw mirrors them for the other.
    // The shoulder is fixed in DrawUpperArm.
    Point elbow;
    Point hand;
};

struct Pose {
    // The arm that goes with the ball: both are mirrored together, while the far arm takes the
    // opposite side.
    Arm near;
    Arm far;
    std::optional<Placement> ball;
};

constexpr Arm kHanging{{146, 440}, {132, 560}};
// The hand is 122 above the elbow, which DrawPlayer counts as a raised arm; kFlexing, at 112,
// counts too.
constexpr Pose kThrowing{{{176, 318}, {160, 196}}, {{140, 424}, {44, 430}}, Placement{{150, 158}, 1, -58}};
constexpr Pose kCarrying{{{142, 434}, {48, 384}}, kHanging, Placement{{88, 388}, 1.05, 28}};
constexpr Pose kFlexing{{{180, 326}, {152, 214}}, kHanging};
constexpr Pose kStanding{kHanging, kHanging};
constexpr Pose kBraced{{{152, 420}, {62, 412}}, {{152, 420}, {62, 412}}};

/// By `Position::Role`.
constexpr const Pose* kPoses[][2] = {{&kThrowing, &kThrowing}, {&kCarrying, &kCarrying}, {&kCarrying, &kThrowing},
                                     {&kBraced, &kStanding},   {&kFlexing, &kBraced},    {&kStanding, &kCarrying}};

Paint Rounded(Colour colour, double left, double right)
{
    // The lightest colour sits three quarters of the way across, so everything shaded this way
    // looks lit from the right.
    return Paint::Linear({left, 0}, {right, 0},
                         {colour.Darker(0.42), colour.Darker(0.08), colour, colour.Lighter(0.12), colour.Darker(0.18)});
}

/// A limb that swells a little and then tapers.
void DrawLimb(Canvas& canvas, Point from, Point to, double radius, Colour colour)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // The limb is drawn straight down from the origin and then turned. Straight down gives 0
    // degrees, and a limb pointing left gives atan2(10, 0), a clockwise quarter turn.
    canvas.Placed({from, 1, std::atan2(from.x - to.x, to.y - from.y) * kDegreesPerRadian}, [&] {
        // A radius of 30 tapers to 21.6 at the far end.
        const double end = radius * 0.72;
        const Shape limb = fmt::format(
            "M-{0} 0 C-{0} -{1} {0} -{1} {0} 0 Q{1} {2} {3} {4} C{3} {5} -{3} {5} -{3} {4} Q-{1} {2} -{0} 0 Z", radius,
            radius * 1.3, length * 0.35, end, length, length + end * 1.3);
        // Stroked before the fill, which hides the inner half and leaves a soft rim 1.5 wide.
        canvas.Stroke(limb, 3, kInk.Faded(0.3));
        canvas.Fill(limb, Rounded(colour, -radius, radius));
    });
}

void DrawBall(Canvas& canvas)
{
    // Lies level and centred on the origin, so a pose's placement alone decides where the ball
    // goes and how it tilts.
    const Shape ball = "M-58 0 C-40 -44 40 -44 58 0 C40 44 -40 44 -58 0 Z";
    canvas.Stroke(ball, 4, kInk.Faded(0.4));
    canvas.Fill(ball,
                Paint::Radial({0, -14}, 62, {Colour::Rgb(0xC06A30), Colour::Rgb(0x86401A), Colour::Rgb(0x47200C)}));
    canvas.Inside(ball, [&] { canvas.BothSides([&] { canvas.Stroke("M34 -32 Q43 0 34 32", 6, kCloth); }); });
    canvas.Stroke("M-20 -12 Q0 -16 20 -12 M-14 -19 L-14 -7 M-5 -20 L-5 -8 M5 -20 L5 -8 M14 -19 L14 -7", 3, kCloth);
}

/// A player in full gear.
class Player {
public:
    // An away shirt is pale with the number in the team's main colour; otherwise the two are
    // swapped, with the main colour slightly lightened.
    Player(Canvas& canvas, Kit kit, bool away, Colour skin)
        : m_canvas(canvas), m_kit(kit), m_shirt(away ? kCloth : kit.main.Lighter(0.05)),
          m_print(away ? kit.main : kCloth), m_skin(skin)
    {
    }

    void Draw(const Pose& pose, const std::string& number, bool mirrored, Dice& dice)
    {
        // The far arm gets the opposite mirroring, so the two arms land on different sides
        // whatever `mirrored` says.
        const auto eachArm = [&](void (Player::*draw)(const Arm&)) {
            m_canvas.Placed({.mirrored = !mirrored}, [&] { (this->*draw)(pose.far); });
            m_canvas.Placed({.mirrored = mirrored}, [&] { (this->*draw)(pose.near); });
        };
        // Upper arms go under the jersey, so that its sleeves cover the shoulders. Forearms come
        // last, after the ball, so that the gloves seem to grip it.
        eachArm(&Player::DrawUpperArm);
        m_canvas.Fill(RoundedBox(-36, 220, 36, 290, 10), m_skin.Darker(0.35));
        DrawJersey(number);
        // Drives the whole head: a third of it is the tilt in degrees, and DrawHead shifts the
        // parts sideways by shares of it. The sign chooses the side.
        const double turn = dice.Between(5, 13) * (dice.OneIn(2) ? 1 : -1);
        // The inner move brings the neck, at y = 246, to the origin, so the head tilts about it;
        // the outer move sets it down at 250.
        m_canvas.Placed({{0, 250}, 1, turn / 3}, [&] { m_canvas.Placed({{0, -246}}, [&] { DrawHead(turn, dice); }); });
        if (pose.ball)
            m_canvas.Placed({.mirrored = mirrored}, [&] { m_canvas.Placed(*pose.ball, [&] { DrawBall(m_canvas); }); });
        eachArm(&Player::DrawForearm);
    }

    void DrawJersey(const std::string& number)
    {
        Canvas& canvas = m_canvas;
        canvas.Fill(kJersey, Rounded(m_shirt, -170, 170));
        // The clip lets stripes and folds run past the outline and still end exactly at the
        // cloth's edge.
        canvas.Inside(kJersey, [&] {
            canvas.BothSides([&] {
                canvas.Stroke("M108 322 L166 310", 11, m_kit.trim);
                canvas.Stroke("M108 339 L166 327", 6, m_print);
                canvas.Fill("M110 360 C106 330 104 300 112 276 C94 310 90 400 78 600 L100 600 Z", kInk.Faded(0.26));
                canvas.Stroke("M62 258 C92 256 122 266 138 286", 9, kWhite.Faded(0.2));
                canvas.Stroke("M108 372 C104 430 96 480 94 600", 12, m_kit.trim);
            });
            // The neck opening, in shaded skin; the collar is stroked over its edge.
            canvas.Fill("M-40 230 L40 230 L34 262 L0 292 L-34 262 Z", m_skin.Darker(0.4));
            canvas.Stroke("M-42 236 L-36 264 L0 294 L36 264 L42 236", 11, m_kit.trim);
        });
        const Shape digits = canvas.Lettering(number, {0, 402}, 118, 140);
        canvas.Stroke(digits, 9, m_kit.trim);
        canvas.Stroke(digits, 3, m_shirt.Darker(0.3));
        canvas.Fill(digits, m_print);
    }

private:
    void DrawUpperArm(const Arm& arm) { DrawLimb(m_canvas, {130, 322}, arm.elbow, 30, m_skin); }

    void DrawForearm(const Arm& arm)
    {
        const auto along = [&](double share) {
            return Point{std::lerp(arm.elbow.x, arm.hand.x, share), std::lerp(arm.elbow.y, arm.hand.y, share)};
        };
        // Stops short of the hand, where cuff and glove take over. For kHanging, 0.8 of the way
        // from (146, 440) to (132, 560) is (134.8, 536).
        DrawLimb(m_canvas, arm.elbow, along(0.8), 23, m_skin);
        // The glove is drawn with its fingers up, so its angle is measured from straight up,
        // unlike a limb's. A hand straight below the elbow turns it by 180 degrees.
        m_canvas.Placed(
            {arm.hand, 1, std::atan2(arm.hand.x - arm.elbow.x, arm.elbow.y - arm.hand.y) * kDegreesPerRadian}, [&] {
                const Shape glove = "M-17 20 C-26 8 -26 -10 -20 -22 Q0 -32 20 -22 C26 -10 26 8 17 20 Z";
                m_canvas.Fill(RoundedBox(-20, 16, 20, 36, 5), Rounded(kCloth, -20, 20));
                m_canvas.Stroke(glove, 3, kInk.Faded(0.4));
                m_canvas.Fill(glove, Rounded(m_kit.trim, -26, 26));
                m_canvas.Stroke("M-11 -24 L-11 -7 M0 -26 L0 -8 M11 -24 L11 -7 M-22 4 Q-8 -2 2 5", 2.2, kInk.Faded(0.4));
            });
    }

    void DrawFace(bool visor)
    {
        Canvas& canvas = m_canvas;
        canvas.Stroke(kFace, 8, kInk);
        canvas.Fill(kFace, Paint::Linear({0, 150}, {0, 256},
                                         {m_skin.Darker(0.6), m_skin, m_skin.Darker(0.1), m_skin.Darker(0.45)}));
        // Only the right eye is described; the other is its mirror image.
        canvas.BothSides([&] {
            canvas.Fill("M10 180 Q22 171 35 176 Q24 186 10 180 Z", kCloth);
            canvas.Fill(Circle({21, 178}, 4), kInk);
            canvas.Stroke("M8 174 L37 167", 5, kInk);
            canvas.Stroke("M16 191 L33 189", 5, kInk.Faded(0.75));
        });
        canvas.Stroke("M-8 202 Q0 207 8 202 M-13 221 Q0 218 13 221", 3, m_skin.Darker(0.55));
        canvas.Fill("M-24 238 Q0 232 24 238 Q18 258 0 258 Q-18 258 -24 238 Z", kCloth.Darker(0.15));
        // The visor is laid over a finished face. Its lower edge reaches about y = 207, so the
        // mouth below still shows.
        if (!visor)
            return;
        const Shape glass = "M-50 156 Q0 144 50 156 L54 198 Q0 216 -54 198 Z";
        canvas.Fill(glass,
                    Paint::Linear({-30, 146}, {20, 216},
                                  {kInk, m_kit.main.Darker(0.4), m_kit.trim.Darker(0.15), m_kit.trim.Lighter(0.4)}));
        canvas.Inside(glass, [&] {
            canvas.Fill("M14 140 L32 140 L4 220 L-14 220 Z M38 140 L43 140 L15 220 L10 220 Z", kWhite.Faded(0.3));
        });
    }

    void DrawHead(double turn, Dice& dice)
    {
        Canvas& canvas = m_canvas;
        // One helmet in three swaps the roles of the main colour and the trim.
        const bool brightShell = dice.OneIn(3);
        const Colour shell = brightShell ? m_kit.trim : m_kit.main.Lighter(0.06),
                     stripe = brightShell ? m_kit.main : m_kit.trim;
        canvas.Fill(Ellipse({0, 256}, 58, 22), kInk.Faded(0.3));
        canvas.Fill(kHelmet,
                    Paint::Radial({22, 116}, 135, {shell.Lighter(0.4), shell, shell.Darker(0.25), shell.Darker(0.6)}));
        canvas.Inside(kHelmet, [&] {
            // The stripe starts at a third of the turn and ends at all of it, so it curves towards
            // the side the head faces: with a turn of 12, from x = 4 to x = 12.
            const Shape crown = fmt::format("M{} 80 Q{} 110 {} 156", turn / 3, turn, turn);
            // The wider pale stroke remains as an edge 4 wide on both sides of the stripe.
            canvas.Stroke(crown, 26, kCloth);
            canvas.Stroke(crown, 18, stripe);
            canvas.Placed({{turn / 2, 0}}, [&] {
                canvas.BothSides([&] { canvas.Fill("M76 122 C58 128 50 138 50 146 C60 142 68 146 78 156 Z", stripe); });
            });
            canvas.Stroke("M30 102 Q50 112 57 132", 6, kWhite.Faded(0.55));
        });
        canvas.Placed({{turn, 0}}, [&] { DrawFace(dice.OneIn(2)); });
        // Nearer parts shift further, which gives the head depth: with a turn of 12 the side marks
        // move 6, the face 12 and the mask 15, while the shell stays put.
        canvas.Placed({{turn * 1.25, 0}}, [&] {
            canvas.Stroke(kMask, 8, kInk.Faded(0.75));
            canvas.Stroke(kMask, 4.6, dice.OneIn(2) ? kCloth : m_kit.trim);
            canvas.Fill(RoundedBox(-17, 138, 17, 153, 4), kCloth);
        });
    }

    Canvas& m_canvas;
    Kit m_kit;
    Colour m_shirt;
    Colour m_print;
    Colour m_skin;
};

/// Puts a figure on the card.
void Stage(Canvas& canvas, const Placement& placement, const Canvas::Drawing& drawing)
{
    // The clip is outermost, so the shadow cannot leave the card either. Lifted encloses Placed,
    // so the shadow's offsets are in card units and do not shrink or turn with the figure.
    canvas.Inside(RoundedBox(6, 6, kCardWidth - 6, kCardHeight - 6, 24),
                  [&] { canvas.Lifted([&] { canvas.Placed(placement, drawing); }); });
}

void DrawCoachHead(Canvas& canvas, Kit kit, Colour skin)
{
    canvas.Fill("M-50 150 L50 150 C54 200 40 250 0 254 C-40 250 -54 200 -50 150 Z", Rounded(skin, -56, 56));
    canvas.Fill("M-50 150 L50 150 L50 176 Q0 168 -50 176 Z", kInk.Faded(0.3));
    canvas.BothSides([&] {
        canvas.Fill("M4 178 L42 176 C42 196 34 201 24 201 C12 201 6 194 4 178 Z",
                    Paint::Linear({0, 176}, {0, 202}, {kInk, kit.main.Lighter(0.15)}));
        canvas.Fill(RoundedBox(48, 164, 70, 212, 10), Colour::Rgb(0x232838));
    });
    canvas.Stroke("M-48 178 L48 178", 4, kInk);
    canvas.Stroke("M-9 210 Q0 215 9 210 M-16 229 Q0 234 16 227", 3, skin.Darker(0.5));
    // The cap goes on after the head and hides its flat top; the peak, emblem and headset band
    // follow, each over the last.
    canvas.Fill("M-54 156 C-58 84 58 84 54 156 Z", Rounded(kit.main.Lighter(0.08), -60, 60));
    canvas.Fill("M-60 166 C-44 138 44 138 60 166 Q0 152 -60 166 Z", kit.trim);
    DrawEmblem(canvas, Emblem::Star, {0, 125}, 26, kit.trim);
    canvas.Stroke("M-62 168 C-70 76 70 76 62 168 M-60 204 Q-54 236 -26 236", 6, Colour::Rgb(0x232838));
    canvas.Fill(Ellipse({-22, 236}, 11, 8), kInk);
}

} // namespace

Kit KitOf(int teamId)
{
    // Skips the first character and reads the rest as hexadecimal, so "#0A2240" gives 0x0A2240.
    const auto colour = [](const std::string& text) { return Colour::Rgb(std::stoul(text.substr(1), nullptr, 16)); };
    // Team ids start at 1. An id outside the list makes at() throw.
    const Team& team = Teams().at(teamId - 1);
    return {colour(team.primary), colour(team.secondary)};
}

void DrawPlayer(Canvas& canvas, const Item& item)
{
    // Skin comes from dice made from the person, as in DrawCoach; pose, shirt and head come from
    // dice made from the card's id.
    Dice person(item.person, 3), card(item.id, 0);
    const Position& position = Positions()[item.position];
    // A role's row holds two poses to pick from; a row with the same pose twice leaves no choice.
    const Pose& pose = *card.Pick(kPoses[static_cast<int>(position.role)]);
    const bool armRaised = pose.near.hand.y < pose.near.elbow.y - 100;
    // The pale away shirt is ruled out on a light look, where it would hardly stand out, and
    // otherwise comes up one time in three.
    Player player(canvas, KitOf(item.teamId), !item.CardLook().light && card.OneIn(3),
                  Colour::Rgb(person.Pick(kSkins)));

    // A raised arm needs room, and on the left it would reach under the rating.
    const Placement placement =
        armRaised ? Placement{{186, 22}, 0.92, -2} : Placement{{212, -12}, 1, 1.0 * card.Between(-2, 3)};
    // A raised arm is never mirrored, which keeps it on the right.
    Stage(canvas, placement,
          [&] { player.Draw(pose, std::to_string(item.Jersey()), !armRaised && card.OneIn(2), card); });
}

void DrawCoach(Canvas& canvas, const Item& item)
{
    const Kit kit = KitOf(item.teamId);
    const Colour skin = Colour::Rgb(Dice(item.person, 3).Pick(kSkins));
    Stage(canvas, {{200, -40}, 1.12}, [&] {
        canvas.Fill(RoundedBox(-30, 220, 30, 300, 8), skin.Darker(0.25));
        canvas.Fill(
            "M0 292 L36 256 C60 272 100 274 118 296 C136 320 140 420 142 560 L-142 560 C-140 420 -136 320 -118 296 "
            "C-100 274 -60 272 -36 256 Z",
            Rounded(kit.main.Lighter(0.06), -150, 150));
        canvas.BothSides([&] {
            canvas.Fill("M0 292 L34 250 L54 270 L30 312 Z", kit.trim);
            canvas.Stroke("M98 340 Q92 420 94 560", 4, kInk.Faded(0.35));
            canvas.Stroke("M26 312 L2 372", 3, kCloth);
        });
        // Hangs where the two cords drawn above meet, near y = 372.
        canvas.Fill(RoundedBox(-8, 368, 8, 398, 7), Metal(kCloth.Darker(0.2), {-8, 368}, {8, 398}));
        DrawEmblem(canvas, Emblem::Shield, {60, 350}, 34, kit.trim);
        // Comes last so that the chin covers the neck and collar.
        DrawCoachHead(canvas, kit, skin);
    });
}

void DrawUniform(Canvas& canvas, const Item& item)
{
    const Kit kit = KitOf(item.teamId);
    // Moved up by 118, so the shirt can be seen whole instead of running off the card.
    Stage(canvas, {{200, -118}}, [&] {
        canvas.Stroke("M0 244 L0 214 C24 208 22 178 0 178 Q-14 178 -17 192", 6, kCloth.Darker(0.2));
        // Cuts the jersey straight at y = 520, which is 402 on the card, to give it a hem.
        canvas.Inside(RoundedBox(-200, 0, 200, 520, 0), [&] {
            // With no wearer, the main colour stands in for skin and fills the neck opening like
            // the inside of the shirt. The number is the team's id.
            Player(canvas, kit, item.IsLightUniform(), kit.main).DrawJersey(std::to_string(item.teamId));
        });
    });
}

void DrawWildcard(Canvas& canvas, const Item& item)
{
    const Colour deep = Colour::Rgb(item.CardLook().deep);
    Stage(canvas, {{200, -12}}, [&] {
        // Reuses the player's outlines as a plain silhouette. Both parts have the same gradient
        // from y = 90 to 450, so the shading runs on from helmet to jersey without a seam.
        for (const char* part : {kJersey, kHelmet})
            canvas.Fill(part, Paint::Linear({0, 90}, {0, 450}, {deep.Lighter(0.12), deep.Darker(0.4)}));
        canvas.Fill(canvas.Lettering("?", {0, 400}, 170, 200), Colour::Rgb(item.CardLook().metal));
    });
}

} // namespace sandbox::cardteam::art

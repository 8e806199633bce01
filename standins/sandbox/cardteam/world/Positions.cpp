/*
 * Holds the fixed tables of player attributes and field positions, and answers which attributes
 * matter most for a position. Each position names its eight key attributes in one string of
 * equal-width entries, which IsKey searches as text and KeyAttributes cuts up and looks up in the
 * attribute table. The two tables therefore have to agree on the short names. Callers get views of
 * the tables, not copies.
 */
#include "sandbox/cardteam/world/Positions.h"

#include <algorithm>

namespace sandbox::cardteam {
namespace {

// Columns follow the fields of Attribute. The last one has to be written out, because it is not
// always the key in capitals: throwAccuracyMedium goes with THROWACCURACYMID and ballCarrierVision
// with BCVISION. Short names must have three letters and be unique, since the key lists are read
// in steps of that size and a search stops at the first match.
constexpr Attribute kAttributes[] = {
    {"STR", "Strength", "strength", "STRENGTH"},
    {"AGI", "Agility", "agility", "AGILITY"},
    {"SPD", "Speed", "speed", "SPEED"},
    {"ACC", "Acceleration", "acceleration", "ACCELERATION"},
    {"AWR", "Awareness", "awareness", "AWARENESS"},
    {"CTH", "Catching", "catching", "CATCHING"},
    {"CAR", "Carrying", "carrying", "CARRYING"},
    {"THP", "Throw power", "throwPower", "THROWPOWER"},
    {"THA", "Throw accuracy", "throwAccuracy", "THROWACCURACY"},
    {"KPW", "Kick power", "kickPower", "KICKPOWER"},
    {"KAC", "Kick accuracy", "kickAccuracy", "KICKACCURACY"},
    {"TAK", "Tackle", "tackle", "TACKLE"},
    {"PBK", "Pass block", "passBlock", "PASSBLOCK"},
    {"RBK", "Run block", "runBlock", "RUNBLOCK"},
    {"JMP", "Jumping", "jumping", "JUMPING"},
    {"RET", "Kick return", "kickReturn", "KICKRETURN"},
    {"TRK", "Trucking", "trucking", "TRUCKING"},
    {"COD", "Change of direction", "changeOfDirection", "CHANGEOFDIRECTION"},
    {"BCV", "Ball carrier vision", "ballCarrierVision", "BCVISION"},
    {"SFA", "Stiff arm", "stiffArm", "STIFFARM"},
    {"SPM", "Spin move", "spinMove", "SPINMOVE"},
    {"JKM", "Juke move", "jukeMove", "JUKEMOVE"},
    {"IBL", "Impact blocking", "impactBlocking", "IMPACTBLOCKING"},
    {"RBP", "Run block power", "runBlockPower", "RUNBLOCKPOWER"},
    {"RBF", "Run block finesse", "runBlockFinesse", "RUNBLOCKFINESSE"},
    {"PBP", "Pass block power", "passBlockPower", "PASSBLOCKPOWER"},
    {"PBF", "Pass block finesse", "passBlockFinesse", "PASSBLOCKFINESSE"},
    {"PMV", "Power moves", "powerMoves", "POWERMOVES"},
    {"FMV", "Finesse moves", "finesseMoves", "FINESSEMOVES"},
    {"BSH", "Block shedding", "blockShedding", "BLOCKSHEDDING"},
    {"PUR", "Pursuit", "pursuit", "PURSUIT"},
    {"PRC", "Play recognition", "playRecognition", "PLAYRECOGNITION"},
    {"MCV", "Man coverage", "manCoverage", "MANCOVERAGE"},
    {"ZCV", "Zone coverage", "zoneCoverage", "ZONECOVERAGE"},
    {"LSN", "Long snap", "longSnap", "LONGSNAP"},
    {"INJ", "Injury", "injury", "INJURY"},
    {"STA", "Stamina", "stamina", "STAMINA"},
    {"TGH", "Toughness", "toughness", "TOUGHNESS"},
    {"RST", "Running style", "runningStyle", "RUNNINGSTYLE"},
    {"SPC", "Spectacular catch", "spectacularCatch", "SPECTACULARCATCH"},
    {"CIT", "Catch in traffic", "catchInTraffic", "CATCHINTRAFFIC"},
    {"MRR", "Medium route run", "mediumRouteRun", "MEDIUMROUTERUN"},
    {"POW", "Hit power", "hitPower", "HITPOWER"},
    {"PRS", "Press", "press", "PRESS"},
    {"RLS", "Release", "release", "RELEASE"},
    {"LBK", "Lead block", "leadBlock", "LEADBLOCK"},
    {"TAS", "Throw accuracy short", "throwAccuracyShort", "THROWACCURACYSHORT"},
    {"TAM", "Throw accuracy medium", "throwAccuracyMedium", "THROWACCURACYMID"},
    {"TAD", "Throw accuracy deep", "throwAccuracyDeep", "THROWACCURACYDEEP"},
    {"TOR", "Throw on the run", "throwOnTheRun", "THROWONTHERUN"},
    {"PAC", "Play action", "playAction", "PLAYACTION"},
    {"CNF", "Confidence", "confidence", "CONFIDENCE"},
    {"BTK", "Break tackle", "breakTackle", "BREAKTACKLE"},
    {"BSK", "Break sack", "breakSack", "BREAKSACK"},
    {"TUP", "Throw under pressure", "throwUnderPressure", "THROWUNDERPRESSURE"},
    {"SRR", "Short route run", "shortRouteRun", "SHORTROUTERUN"},
    {"DRR", "Deep route run", "deepRouteRun", "DEEPROUTERUN"},
};

// Three letters and the blank after them.
constexpr std::size_t kKeyWidth = 4;
// Lists shared by several positions. Each must hold eight names with a blank after each, 32
// characters in all, or KeyAttributes would read the wrong pieces. This one serves all five
// blockers from LT to RT.
constexpr std::string_view kLine = "STR AWR PBK PBP PBF RBK RBP RBF ";
constexpr std::string_view kFront = "SPD ACC STR TAK PRC BSH PMV FMV ";
// Shares five names with the list above, but has POW, PUR and ZCV in place of ACC, PMV and FMV.
constexpr std::string_view kBacker = "SPD STR TAK POW PUR PRC BSH ZCV ";
constexpr std::string_view kSafety = "SPD ACC TAK POW PUR PRC MCV ZCV ";
constexpr std::string_view kKicking = "KPW KAC AWR CNF SPD STR STA TGH ";

using enum Position::Role;
// A row's index is its number on the wire, so a row put in or moved renumbers those after it: QB
// is 0, MLB 14 and P 20. The coach's number, 33, and kNoPosition lie outside the table and must
// not be used as an index. The three numbers in a row are height, weight and first jersey, so a QB
// is 75 inches tall, weighs 220 pounds and starts at jersey 1.
constexpr Position kPositions[] = {
    {"QB", "Offense", Passer, 75, 220, 1, {"Conductor", "Escape Artist"}, "SPD THP TAS TAM TAD TOR TUP PAC "},
    {"HB", "Offense", Runner, 71, 212, 20, {"Bulldozer", "Slippery"}, "SPD ACC AGI CAR COD TRK BTK CTH "},
    {"FB", "Offense", Runner, 72, 245, 38, {"Battering Ram", "All-Rounder"}, "SPD STR CAR TRK LBK IBL RBK CTH "},
    {"WR", "Offense", Receiver, 73, 198, 80, {"Burner", "Sure Hands"}, "SPD JMP CTH CIT SPC SRR MRR DRR "},
    {"TE", "Offense", Receiver, 77, 250, 80, {"Seam Splitter", "Sure Hands"}, "SPD CTH CIT SRR MRR DRR RBK PBK "},
    {"LT", "Offense", Blocker, 78, 315, 68, {"Bodyguard", "Light Feet"}, kLine},
    {"LG", "Offense", Blocker, 76, 312, 60, {"Road Builder", "Light Feet"}, kLine},
    {"C", "Offense", Blocker, 75, 303, 52, {"Anchor", "Road Builder"}, kLine},
    {"RG", "Offense", Blocker, 76, 312, 60, {"Road Builder", "Bodyguard"}, kLine},
    {"RT", "Offense", Blocker, 78, 318, 68, {"Bodyguard", "Anchor"}, kLine},
    {"LE", "Defense", Defender, 76, 270, 90, {"Edge Bender", "Wrecking Ball"}, kFront},
    {"RE", "Defense", Defender, 76, 268, 90, {"Edge Bender", "Wrecking Ball"}, kFront},
    {"DT", "Defense", Defender, 75, 308, 90, {"Gap Plugger", "Wrecking Ball"}, kFront},
    {"LOLB", "Defense", Defender, 74, 242, 44, {"Blitzer", "Rover"}, kBacker},
    {"MLB", "Defense", Defender, 73, 240, 50, {"Signal Caller", "Thumper"}, kBacker},
    {"ROLB", "Defense", Defender, 74, 242, 44, {"Blitzer", "Rover"}, kBacker},
    {"CB", "Defense", Defender, 72, 192, 20, {"Shadow", "Ball Thief"}, "SPD ACC AGI JMP PRC MCV ZCV PRS "},
    {"FS", "Defense", Defender, 72, 202, 26, {"Last Line", "Ball Thief"}, kSafety},
    {"SS", "Defense", Defender, 72, 210, 30, {"Thumper", "Rover"}, kSafety},
    {"K", "Special Teams", Kicker, 72, 195, 1, {"Big Leg", "Marksman"}, kKicking},
    {"P", "Special Teams", Kicker, 74, 205, 4, {"Big Leg", "Marksman"}, kKicking},
};

} // namespace

bool Position::IsKey(const Attribute& attribute) const
{
    // A plain text search is enough: short names have three letters and no blank, so a match
    // cannot run across two entries. In "SPD THP ", the pieces between the names, such as "PD " or
    // "D T", all contain a blank.
    return keyAttributes.find(attribute.shortName) != std::string_view::npos;
}

std::array<const Attribute*, 8> Position::KeyAttributes() const
{
    // Starts out unset; the loop fills all eight places.
    std::array<const Attribute*, 8> found;
    // Entry 2 starts at character 8, which for the QB is TAS. Three characters are taken, leaving
    // out the blank. The pointers keep the order of the list, and a name missing from the
    // attribute table would yield a pointer past its end, so new names have to be added there
    // first.
    for (std::size_t i = 0; i < found.size(); ++i)
        found[i] = std::ranges::find(kAttributes, keyAttributes.substr(i * kKeyWidth, 3), &Attribute::shortName);
    return found;
}

std::span<const Attribute> Attributes()
{
    // The table lasts as long as the program, so the view and pointers into it may be kept.
    return kAttributes;
}

std::span<const Position> Positions()
{
    // Same order as the table, so a number from the wire, once checked against the size, picks its
    // position directly.
    return kPositions;
}

} // namespace sandbox::cardteam

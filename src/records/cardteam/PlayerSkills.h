#pragma once

#include "records/Response.h"

namespace trelm {

/// A node of a binder filter. It is sent back as it came, so what was absent stays absent.
struct Filter_Node {
    std::optional<std::vector<Filter_Node>> Children;
    int Id = 0;
    std::optional<QString> Operator;

    JSON_FIELDS(JSON_KEY(Children, "children"), JSON_KEY(Id, "id"), JSON_KEY(Operator, "operator"))
};

/// The ratings, traits and personal data of the player on a card.
struct PlayerSkills : iBaseResponseValue {
    int Acceleration = 0;
    int Age = 0;
    int Agility = 0;
    int Awareness = 0;
    int BallCarrierVision = 0;
    int BirthDate = 0;
    int BlockShedding = 0;
    int Carrying = 0;
    int Catching = 0;
    int CatchInTraffic = 0;
    int PlayerCommentary = 0;
    int College = 0;
    bool TraitCoverBallIsActive = false;
    QString TraitCoverBall;
    bool TraitBigHitterIsActive = false;
    bool TraitBigHitter = false;
    bool TraitClutchIsActive = false;
    bool TraitClutch = false;
    bool TraitDLBullRushIsActive = false;
    bool TraitDLBullRush = false;
    bool TraitDLSwimIsActive = false;
    bool TraitDLSpinIsActive = false;
    bool TraitDLSpin = false;
    bool TraitDLSwim = false;
    int ChangeOfDirection = 0;
    QString Firstname;
    int FinesseMoves = 0;
    bool TraitFightForYardsIsActive = false;
    bool TraitFightForYards = false;
    bool TraitForcePassIsActive = false;
    QString TraitForcePass;
    int Handedness = 0;
    /// In inches.
    int Height = 0;
    int PlayerGender = 0;
    QString HomeTown;
    int HitPower = 0;
    int IsCaptain = 0;
    int Icon = 0;
    bool TraitHighMotorIsActive = false;
    bool TraitHighMotor = false;
    int LongSnap = 0;
    int Injury = 0;
    bool TraitHighPointCatch = false;
    bool TraitHighPointCatchIsActive = false;
    int ImpactBlocking = 0;
    int JerseyNumber = 0;
    bool TraitFeetInboundsIsActive = false;
    bool TraitFeetInbounds = false;
    int JukeMove = 0;
    int Jumping = 0;
    int KickAccuracy = 0;
    int KickPower = 0;
    int KickReturn = 0;
    int LastHoldOutYear = 0;
    QString Lastname;
    QString ArchetypeDescription;
    QString ArchetypeIconImage;
    int DravArchetypeId = 0;
    QString ArchetypeTitle;
    bool TraitLBStyleIsActive = false;
    QString TraitLBStyle;
    int ManCoverage = 0;
    bool OverrideAbilities = false;
    int OverallRating = 0;
    engine::OrderedMap<QString, int> PositionOvrRatings;
    int PlayAction = 0;
    int PassBlockFinesse = 0;
    int BreakTackle = 0;
    int PassBlock = 0;
    int PassBlockPower = 0;
    int BreakSack = 0;
    int Confidence = 0;
    int DeepRouteRun = 0;
    int PerformanceLevel = 0;
    QString AssetName;
    int LeadBlock = 0;
    int PlayerId = 0;
    int PlayerType = 0;
    int PortraitId = 0;
    int Position = 0;
    int Potential = 0;
    bool TraitDropOpenPassIsActive = false;
    bool TraitDropOpenPass = false;
    int FlagProBowl = 0;
    int PlayRecognition = 0;
    int Press = 0;
    int PrototypeId = 0;
    int PreviousTeamId = 0;
    int ThrowUnderPressure = 0;
    int Pursuit = 0;
    int PowerMoves = 0;
    bool TraitPlayBallIsActive = false;
    QString TraitPlayBall;
    int QBStyle = 0;
    QString TraitPenalty;
    bool TraitPenaltyIsActive = false;
    bool TraitPossessionCatch = false;
    bool TraitPossessionCatchIsActive = false;
    int RunBlockFinesse = 0;
    int RunBlock = 0;
    int RunBlockPower = 0;
    int Release = 0;
    int MediumRouteRun = 0;
    int RunningStyle = 0;
    int Salary = 0;
    int SpectacularCatch = 0;
    int Speed = 0;
    int SpinMove = 0;
    int ShortRouteRun = 0;
    int Stamina = 0;
    int Stance = 0;
    int StiffArm = 0;
    int Strength = 0;
    int Style = 0;
    int ThrowAccuracyDeep = 0;
    int ThrowAccuracyMedium = 0;
    int ThrowAccuracyShort = 0;
    int Tackle = 0;
    int DraftTeam = 0;
    int TeamId = 0;
    int Reserved1 = 0;
    int ThrowAccuracy = 0;
    int ThrowPower = 0;
    int ThrowOnTheRun = 0;
    int Toughness = 0;
    bool TraitSensePressureIsActive = false;
    QString TraitSensePressure;
    engine::json::Value PlayerTraits;
    int Trucking = 0;
    bool TraitStripBall = false;
    bool TraitStripBallIsActive = false;
    bool TraitThrowawayIsActive = false;
    bool TraitThrowaway = false;
    bool TraitQBStyleIsActive = false;
    QString TraitQBStyle;
    bool TraitTightSpiralIsActive = false;
    bool TraitTightSpiral = false;
    /// In pounds, once `Init` has run.
    int Weight = 0;
    int YearsPro = 0;
    bool TraitYacCatch = false;
    bool TraitYacCatchIsActive = false;
    int ZoneCoverage = 0;
    std::optional<std::vector<Filter_Node>> FilterNodeList;

    // Not on the wire.
    bool isMinimumServerWeightAdded = false;

    /// The gateway counts weight from a minimum of 160 lb; adds that, once.
    void Init() override;

    JSON_FIELDS(Acceleration, Age, Agility, Awareness, BallCarrierVision, BirthDate, BlockShedding, Carrying, Catching,
                CatchInTraffic, PlayerCommentary, College, TraitCoverBallIsActive, TraitCoverBall,
                TraitBigHitterIsActive, TraitBigHitter, TraitClutchIsActive, TraitClutch, TraitDLBullRushIsActive,
                TraitDLBullRush, TraitDLSwimIsActive, TraitDLSpinIsActive, TraitDLSpin, TraitDLSwim, ChangeOfDirection,
                Firstname, FinesseMoves, TraitFightForYardsIsActive, TraitFightForYards, TraitForcePassIsActive,
                TraitForcePass, Handedness, Height, PlayerGender, HomeTown, HitPower, IsCaptain, Icon,
                TraitHighMotorIsActive, TraitHighMotor, LongSnap, Injury, TraitHighPointCatch,
                TraitHighPointCatchIsActive, ImpactBlocking, JerseyNumber, TraitFeetInboundsIsActive, TraitFeetInbounds,
                JukeMove, Jumping, KickAccuracy, KickPower, KickReturn, LastHoldOutYear, Lastname, ArchetypeDescription,
                ArchetypeIconImage, DravArchetypeId, ArchetypeTitle, TraitLBStyleIsActive, TraitLBStyle, ManCoverage,
                OverrideAbilities, OverallRating, PositionOvrRatings, PlayAction, PassBlockFinesse, BreakTackle,
                PassBlock, PassBlockPower, BreakSack, Confidence, DeepRouteRun, PerformanceLevel, AssetName, LeadBlock,
                PlayerId, PlayerType, PortraitId, Position, Potential, TraitDropOpenPassIsActive, TraitDropOpenPass,
                FlagProBowl, PlayRecognition, Press, PrototypeId, PreviousTeamId, ThrowUnderPressure, Pursuit,
                PowerMoves, TraitPlayBallIsActive, TraitPlayBall, QBStyle, TraitPenalty, TraitPenaltyIsActive,
                TraitPossessionCatch, TraitPossessionCatchIsActive, RunBlockFinesse, RunBlock, RunBlockPower, Release,
                MediumRouteRun, RunningStyle, Salary, SpectacularCatch, Speed, SpinMove, ShortRouteRun, Stamina, Stance,
                StiffArm, Strength, Style, ThrowAccuracyDeep, ThrowAccuracyMedium, ThrowAccuracyShort, Tackle,
                DraftTeam, TeamId, Reserved1, ThrowAccuracy, ThrowPower, ThrowOnTheRun, Toughness,
                TraitSensePressureIsActive, TraitSensePressure, PlayerTraits, Trucking, TraitStripBall,
                TraitStripBallIsActive, TraitThrowawayIsActive, TraitThrowaway, TraitQBStyleIsActive, TraitQBStyle,
                TraitTightSpiralIsActive, TraitTightSpiral, Weight, YearsPro, TraitYacCatch, TraitYacCatchIsActive,
                ZoneCoverage, FilterNodeList)
};

} // namespace trelm

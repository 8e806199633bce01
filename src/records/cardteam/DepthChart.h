#pragma once

#include "records/Response.h"

namespace trelm {

/// The positions of the depth chart.
NAMED_ENUM(PlayerPositionRole, PLAYERPOSITION_QB, PLAYERPOSITION_HB, PLAYERPOSITION_FB, PLAYERPOSITION_WR,
           PLAYERPOSITION_TE, PLAYERPOSITION_LT, PLAYERPOSITION_LG, PLAYERPOSITION_C, PLAYERPOSITION_RG,
           PLAYERPOSITION_RT, PLAYERPOSITION_LE, PLAYERPOSITION_RE, PLAYERPOSITION_DT, PLAYERPOSITION_LOLB,
           PLAYERPOSITION_MLB, PLAYERPOSITION_ROLB, PLAYERPOSITION_CB, PLAYERPOSITION_FS, PLAYERPOSITION_SS,
           PLAYERPOSITION_K, PLAYERPOSITION_P, PLAYERPOSITION_LS, PLAYERPOSITION_KR, PLAYERPOSITION_PR,
           PLAYERPOSITION_KOS, PLAYERPOSITION_3DRB, PLAYERPOSITION_GAD, PLAYERPOSITION_PWHB, PLAYERPOSITION_SLWR,
           PLAYERPOSITION_RLE, PLAYERPOSITION_RRE, PLAYERPOSITION_RDT, PLAYERPOSITION_NT, PLAYERPOSITION_SUBLB,
           PLAYERPOSITION_SLCB);

/// The slots of a line-up: the players, then the rest.
NAMED_ENUM(PlayerPositionSuffix, QB, HB, FB, WR, TE, LT, LG, C, RG, RT, LE, RE, DT, LOLB, MLB, ROLB, CB, FS, SS, K, P,
           KR, PR, KOS, LS, TDRB, PWHB, SLWR, RLE, RRE, RDT, SUBLB, SLCB, TeamCoachStrategic, TeamStadium,
           TeamLightUniformStrategic, TeamDarkUniformStrategic, OffensePlaybook, DefensePlaybook, TeamCoachCosmetic,
           TeamLightUniformCosmetic, TeamDarkUniformCosmetic);

/// One card at one depth of a position.
struct DepthChartEntity {
    int CardId = 0;
    int Depth = 0;
    int EffectiveOvr = 0;
    qint64 PlayerId = 0;
    int StaticEffectiveOvr = 0;
    qint64 CardInstanceId = 0;
    int UpgradeTierId = 0;

    JSON_FIELDS(CardId, Depth, EffectiveOvr, PlayerId, StaticEffectiveOvr, CardInstanceId, UpgradeTierId)
};

/// The cards that play one position.
struct PlayerPosition {
    std::vector<DepthChartEntity> DepthChartEntityList;

    JSON_FIELDS(DepthChartEntityList)
};

/// What a line-up's abilities cost.
struct LineupAbilityCostInfo {
    int DefensiveAbilityCost = 0;
    int LineupId = 0;
    int OffensiveAbilityCost = 0;
    int SpecialistAbilityCost = 0;

    JSON_FIELDS(DefensiveAbilityCost, LineupId, OffensiveAbilityCost, SpecialistAbilityCost)
};

/// What a line-up costs.
struct LineupSalary {
    int DefensiveSalary = 0;
    int LineupId = 0;
    int OffensiveSalary = 0;
    int AbilitySalary = 0;
    int SpecialistSalary = 0;
    int SynergySalary = 0;
    int TotalSalary = 0;

    JSON_FIELDS(DefensiveSalary, LineupId, OffensiveSalary, AbilitySalary, SpecialistSalary, SynergySalary, TotalSalary)
};

/// One tier of a synergy in a line-up.
struct TierListChart {
    bool IsActive = false;
    int SalaryCost = 0;
    int SynergyTierId = 0;
    int Threshold = 0;

    JSON_FIELDS(IsActive, SalaryCost, SynergyTierId, Threshold)
};

/// How far a line-up has reached in one synergy.
struct Synergy {
    int SetCount = 0;
    int SynergyId = 0;
    std::vector<TierListChart> TierList;

    JSON_FIELDS(SetCount, SynergyId, TierList)
};

/// Its content is not read.
struct PlayerAbilityGroupMap {
    JSON_FIELDS()
};

/// Its content is not read.
struct StrategyItemMap {
    JSON_FIELDS()
};

/// A line-up's ratings, costs and the cards that are not players.
struct Lineup {
    int AwayTeamId = 0;
    int StaticDefensiveRating = 0;
    int StaticOffensiveRating = 0;
    int StaticOverallRating = 0;
    QString TeamCoachCardId;
    QString TeamCoachInstanceId;
    QString DefensePlaybookInstanceId;
    QString DefensePlaybookCardId;
    int DefensiveRating = 0;
    int HomeTeamId = 0;
    bool IsSalaryLineup = false;
    trelm::LineupAbilityCostInfo LineupAbilityCostInfo;
    trelm::LineupSalary LineupSalary;
    engine::OrderedMap<QString, Synergy> LineupSynergyMap;
    int LineupId = 0;
    QString LineupNameString;
    QString OffensePlaybookInstanceId;
    QString OffensePlaybookCardId;
    int OffensiveRating = 0;
    int OverallRating = 0;
    trelm::PlayerAbilityGroupMap PlayerAbilityGroupMap;
    QString TeamStadiumInstanceId;
    QString TeamStadiumCardId;
    trelm::StrategyItemMap StrategyItemMap;
    QString TeamLightUniformCardId;
    QString TeamDarkUniformCardId;
    QString TeamLightUniformInstanceId;
    QString TeamDarkUniformInstanceId;

    JSON_FIELDS(AwayTeamId, StaticDefensiveRating, StaticOffensiveRating, StaticOverallRating, TeamCoachCardId,
                TeamCoachInstanceId, DefensePlaybookInstanceId, DefensePlaybookCardId, DefensiveRating, HomeTeamId,
                IsSalaryLineup, LineupAbilityCostInfo, LineupSalary, LineupSynergyMap, LineupId, LineupNameString,
                OffensePlaybookInstanceId, OffensePlaybookCardId, OffensiveRating, OverallRating, PlayerAbilityGroupMap,
                TeamStadiumInstanceId, TeamStadiumCardId, StrategyItemMap, TeamLightUniformCardId,
                TeamDarkUniformCardId, TeamLightUniformInstanceId, TeamDarkUniformInstanceId)
};

/// The player's team by position.
struct DepthChart : iBaseResponseValue {
    int DepthChartPlayerCount = 0;
    engine::OrderedMap<PlayerPositionRole, PlayerPosition> DepthChartMap;
    int FlexPlayerCount = 0;
    trelm::Lineup Lineup;
    trelm::ResponseData ResponseData;

    /// Becomes the app's depth chart.
    void Init() override;

    JSON_FIELDS(DepthChartPlayerCount, DepthChartMap, FlexPlayerCount, Lineup, ResponseData)
};

/// The answer to placing a card in the depth chart.
struct SetPlayerToDepthChart : iBaseResponseValue {
    /// A reply without it tells nothing of the promotion.
    std::optional<trelm::ResponseData> ResponseData;

    JSON_FIELDS(ResponseData)
};

} // namespace trelm

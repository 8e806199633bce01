#pragma once

#include "records/Response.h"

namespace trelm {

/// A change that a boost makes to one statistic.
struct ModList {
    QString BoostModStatName;
    QString BoostModStatText;
    bool IsModStatATrait = false;
    QString ModStat;
    int ModValue = 0;

    JSON_FIELDS(BoostModStatName, BoostModStatText, IsModStatATrait, ModStat, ModValue)
};

/// Whom a tier boosts, and how.
struct BoostList {
    QString BoostTarget;
    int BoostTargetSubType = 0;
    QString BoostTargetText;
    QString BoostTargetName;
    std::vector<trelm::ModList> ModList;

    JSON_FIELDS(BoostTarget, BoostTargetSubType, BoostTargetText, BoostTargetName, ModList)
};

/// One tier of a synergy.
struct TierListChemistryInfo {
    QString FlavorText;
    int SalaryCost = 0;
    std::vector<trelm::BoostList> BoostList;
    int TierThreshold = 0;
    int TierId = 0;

    JSON_FIELDS(FlavorText, SalaryCost, BoostList, TierThreshold, TierId)
};

/// A synergy with its texts, icons and tiers.
struct SynergyChemistryInfo {
    int DisplayOrder = 0;
    int EquippedSalaryCost = 0;
    QString FlavorText;
    QString IconImageHighResolution;
    QString IconImageLowResolution;
    QString TitleText;
    std::vector<TierListChemistryInfo> TierList;
    int SynergyId = 0;

    JSON_FIELDS(DisplayOrder, EquippedSalaryCost, FlavorText, IconImageHighResolution, IconImageLowResolution,
                TitleText, TierList, SynergyId)
};

/// Every synergy, by id.
struct ChemistryInfo : iBaseResponseValue {
    engine::OrderedMap<int, SynergyChemistryInfo> ChemistryDataMap;
    trelm::ResponseData ResponseData;

    JSON_FIELDS(ChemistryDataMap, ResponseData)
};

} // namespace trelm

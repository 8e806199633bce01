#pragma once

#include <memory>

namespace trelm {

struct AbilityInfo;
struct ChemistryInfo;
struct DepthChart;
struct StaticInfo;
struct Wallet;

/// The card-team records that several screens share. The game manager derives from it, which lets replies install
/// themselves and cards look up their position names without knowing any manager.
class CardTeamData {
public:
    /// The one made last, or null when it is gone.
    static CardTeamData* Current();
    /// The current static data, or null.
    static const StaticInfo* CurrentStaticInfo();

    CardTeamData();
    virtual ~CardTeamData();
    CardTeamData(const CardTeamData&) = delete;
    CardTeamData& operator=(const CardTeamData&) = delete;

    virtual void SetWallet(std::shared_ptr<Wallet> value) { wallet = std::move(value); }
    virtual void SetAbilityInfo(std::shared_ptr<AbilityInfo> value) { abilityInfo = std::move(value); }

    std::shared_ptr<StaticInfo> staticInfo;
    std::shared_ptr<ChemistryInfo> chemistryInfo;
    std::shared_ptr<DepthChart> depthChart;
    std::shared_ptr<AbilityInfo> abilityInfo;
    std::shared_ptr<Wallet> wallet;
};

} // namespace trelm

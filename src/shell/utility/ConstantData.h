#pragma once

#include "engine/json/Enum.h"
#include "engine/json/OrderedMap.h"

#include <QColor>

namespace trelm {
enum class DeckPageSortType : int;
enum class EAcquisitionMethod : int;
enum class SkillLevel : int;
} // namespace trelm

/// The shell's stored flags, folders and fixed tables.
namespace trelm::ConstantData {

void SetIsFirstTimeUser(bool value);
bool isFirstTimeFranchiseUser();
void SetIsFirstTimeFranchiseUser(bool value);
/// Reads true while the what's-new popup is still due for this version; storing true ends that.
bool IsWelcomeSeen();
void SetIsWelcomeSeen(bool value);
bool isAppearanceInteracted();
void SetIsAppearanceInteracted(bool value);

QString ImageCachePath();
QString CacheDirectory();

constexpr QColor Red{0xde, 0x1d, 0x12};
constexpr QColor Orange{0xff, 0xa5, 0x00};
constexpr QColor Yellow{0xff, 0xff, 0x00};
constexpr QColor Green{0x00, 0xff, 0xc4};
constexpr QColor BrightGreen{0x66, 0xff, 0x00};

/// The colour of a rating of 0 to 100.
QColor GetColorForValue(int value);

// "#RRGGBB" or "#RRGGBBAA": read them with `engine::theme::ParseColor`.
constexpr auto BlackHex = "#000000FF";
constexpr auto WhiteHex = "#FFFFFF";
constexpr auto GrayHex = "#898989";
constexpr auto LightGreenHex = "#00FF75";
constexpr auto LightGrayHex = "#969696";

NAMED_ENUM(SortTypeAuction, BUY_NOW_PRICE, TIME_REMAINING, A_Z, OVR, NUMBER_OF_BIDS, PRICE, NEWEST);
NAMED_ENUM(SortTypeBinder, OVR, NEWEST, A_Z, TIER, QUICK_SELL_VALUE);
NAMED_ENUM(SortTypeSets, NEWEST, OVR, A_Z, COMPLETION_PERCENT, TIER, QUICK_SELL_VALUE);
NAMED_ENUM(SortOrdering, DSC, ASC);
NAMED_ENUM(SortTypeState, All, Active, Close);

template <typename Key>
using Texts = engine::OrderedMap<Key, QString>;

extern const Texts<SortTypeAuction> SortTypeAuctionMap;
extern const Texts<SortTypeBinder> SortTypeBinderMap;
extern const Texts<SortTypeSets> SortTypeSetsMap;
extern const Texts<SortOrdering> SortOrderingMap;
extern const Texts<SortTypeState> SortTypeStateMap;
extern const Texts<SkillLevel> SkillLevelMap;
extern const Texts<EAcquisitionMethod> AcquisitionMethodMap;
/// The labels that replace the gateway's names of filter tabs.
extern const Texts<QString> AlternateFilterTabNames;

template <typename SortType>
using SortCodes = engine::OrderedMap<std::pair<SortType, SortOrdering>, DeckPageSortType>;

extern const SortCodes<SortTypeBinder> BinderSortTypeMap;
extern const SortCodes<SortTypeSets> SetsSortTypeMap;

} // namespace trelm::ConstantData

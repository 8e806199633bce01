/*
 * Reads and writes the shell's small persistent flags, builds the cache folder paths and defines
 * the tables that turn enum values into labels and sort choices into deck page sort codes. Flags
 * pass through one pair of helpers that store them as 1 or 0, while the welcome mark is a text
 * tied to the app version. The tables are namespace-scope objects filled during static
 * initialisation, so initialisers in other source files must not read them.
 */
#include "shell/utility/ConstantData.h"

#include "records/cardteam/CardEnums.h"
#include "records/cardteam/DeckPageSortType.h"
#include "records/franchise/League.h"

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <QCoreApplication>
#include <QDir>

namespace trelm::ConstantData {

namespace {

// `absent` is the answer when the key was never stored. A stored number other than 1 reads as
// false.
bool ReadFlag(const QString& key, bool absent)
{
    return engine::settings::GetInt(key, absent ? 1 : 0) == 1;
}

void WriteFlag(const QString& key, bool value)
{
    engine::settings::SetInt(key, value ? 1 : 0);
}

// Carries the version, so that a mark stored by one version does not match in the next.
QString WelcomeSeenText()
{
    return QCoreApplication::applicationVersion() + "_welcome";
}

} // namespace

void SetIsFirstTimeUser(bool value)
{
    WriteFlag("isFirstTimeUser", value);
}

// A player with nothing stored counts as new, so the introduction is due until false is written.
bool isFirstTimeFranchiseUser()
{
    return ReadFlag("isFirstTimeFranchiseUser", true);
}

void SetIsFirstTimeFranchiseUser(bool value)
{
    WriteFlag("isFirstTimeFranchiseUser", value);
}

bool IsWelcomeSeen()
{
    // True while the what's-new popup is due for this version, which is what the splash asks.
    return engine::settings::GetString("IsWelcomeSeen") != WelcomeSeenText();
}

// On version 1.2.0, true stores "1.2.0_welcome" and `IsWelcomeSeen` then gives false; after an
// update to 1.3.0 the texts differ and it gives true again. Storing false removes the match, so
// the popup is due once more.
void SetIsWelcomeSeen(bool value)
{
    engine::settings::SetString("IsWelcomeSeen", value ? WelcomeSeenText() : QString());
}

// Unlike the franchise flag, this one reads false until something has been stored.
bool isAppearanceInteracted()
{
    return ReadFlag("isAppearanceInteracted", false);
}

void SetIsAppearanceInteracted(bool value)
{
    WriteFlag("isAppearanceInteracted", value);
}

// Only puts the path together; the folder is not created here.
QString ImageCachePath()
{
    return QDir(engine::paths::PersistentData()).filePath("ImageCache");
}

QString CacheDirectory()
{
    return QDir(engine::paths::PersistentData()).filePath("JsonCache");
}

// Each limit belongs to the band above it: 59 is red, 60 orange, 70 yellow, 76 green and 85 bright
// green. The tests run from the lowest limit up, so their order matters. Values outside 0 to 100
// take the nearest end's colour.
QColor GetColorForValue(int value)
{
    if (value < 60)
        return Red;
    if (value < 70)
        return Orange;
    if (value < 76)
        return Yellow;
    if (value < 85)
        return Green;
    return BrightGreen;
}

// Each value of the enum has its label here; a value added to the enum needs a row as well.
const Texts<SortTypeAuction> SortTypeAuctionMap{
    {SortTypeAuction::BUY_NOW_PRICE, "Buy Now Price"},
    {SortTypeAuction::TIME_REMAINING, "Time Remaining"},
    {SortTypeAuction::A_Z, "A-Z"},
    {SortTypeAuction::OVR, "OVR"},
    {SortTypeAuction::NUMBER_OF_BIDS, "Number of Bids"},
    {SortTypeAuction::PRICE, "Price"},
    {SortTypeAuction::NEWEST, "Newest"},
};

const Texts<SortTypeBinder> SortTypeBinderMap{
    {SortTypeBinder::OVR, "OVR"},
    {SortTypeBinder::NEWEST, "NEWEST"},
    {SortTypeBinder::A_Z, "A-Z (ITEM NAME)"},
    {SortTypeBinder::TIER, "TIER"},
    {SortTypeBinder::QUICK_SELL_VALUE, "QUICK SELL VALUE"},
};

const Texts<SortTypeSets> SortTypeSetsMap{
    {SortTypeSets::NEWEST, "NEWEST"}, {SortTypeSets::OVR, "OVR"},
    {SortTypeSets::A_Z, "A-Z"},       {SortTypeSets::COMPLETION_PERCENT, "COMPLETION PERCENT"},
    {SortTypeSets::TIER, "TIER"},     {SortTypeSets::QUICK_SELL_VALUE, "QUICK SELL VALUE"},
};

const Texts<SortOrdering> SortOrderingMap{{SortOrdering::DSC, "Descending"}, {SortOrdering::ASC, "Ascending"}};

// The label of `Close` reads "Closed", so the label and the enum name are not interchangeable.
const Texts<SortTypeState> SortTypeStateMap{
    {SortTypeState::All, "All"}, {SortTypeState::Active, "Active"}, {SortTypeState::Close, "Closed"}};

const Texts<SkillLevel> SkillLevelMap{
    {SkillLevel::SKILLLEVEL_ROOKIE, "Rookie"},
    {SkillLevel::SKILLLEVEL_PRO, "Pro"},
    {SkillLevel::SKILLLEVEL_ALL_PRO, "All-Pro"},
    {SkillLevel::SKILLLEVEL_ALL_BRENNIC, "All-Brennic"},
};

namespace {

// Builds the table from a list in which a text's position is its enum value: "NA" is 0, "Trade" is
// 2 and "Store Preview Purchased" is 14. Add new texts at the end, because one put in the middle
// would shift the label of every value after it.
Texts<EAcquisitionMethod> MakeAcquisitionMethodMap()
{
    static const char* const texts[] = {"NA",
                                        "Pack Opening",
                                        "Trade",
                                        "Auction",
                                        "Store Purchase",
                                        "Starter Pack",
                                        "GIC Award",
                                        "Vantor Award",
                                        "Collection Completion Award",
                                        "Deprecated Method",
                                        "Objective Award",
                                        "Customer Service",
                                        "Draft Pack Pick",
                                        "Marketplace Consumable",
                                        "Store Preview Purchased"};
    Texts<EAcquisitionMethod> map;
    for (int value = 0; value < int(std::size(texts)); ++value)
        map[EAcquisitionMethod(value)] = texts[value];
    return map;
}

} // namespace

const Texts<EAcquisitionMethod> AcquisitionMethodMap = MakeAcquisitionMethodMap();

// Keyed by text rather than by enum. "RATING" shows as "QUALITY", while "TYPE" and "CHEMISTRY"
// keep their names.
const Texts<QString> AlternateFilterTabNames{
    {"TYPE", "TYPE"}, {"RATING", "QUALITY"}, {"CONFERENCE", "TEAM"}, {"CHEMISTRY", "CHEMISTRY"}, {"CORE", "PROGRAM"}};

using enum DeckPageSortType;

// Sort type and direction together form the key, so each of the five sort types needs two rows. A
// new sort type without both would leave a choice with no code.
const SortCodes<SortTypeBinder> BinderSortTypeMap{
    {{SortTypeBinder::OVR, SortOrdering::ASC}, DECKPAGESORTTYPE_OVERALL_ASC},
    {{SortTypeBinder::OVR, SortOrdering::DSC}, DECKPAGESORTTYPE_OVERALL_DESC},
    {{SortTypeBinder::NEWEST, SortOrdering::ASC}, DECKPAGESORTTYPE_ACQUISITION_TIME_ASC},
    {{SortTypeBinder::NEWEST, SortOrdering::DSC}, DECKPAGESORTTYPE_ACQUISITION_TIME_DESC},
    {{SortTypeBinder::A_Z, SortOrdering::ASC}, DECKPAGESORTTYPE_NAME_ASC},
    {{SortTypeBinder::A_Z, SortOrdering::DSC}, DECKPAGESORTTYPE_NAME_DESC},
    {{SortTypeBinder::TIER, SortOrdering::ASC}, DECKPAGESORTTYPE_TIER_RARITY_ASC},
    {{SortTypeBinder::TIER, SortOrdering::DSC}, DECKPAGESORTTYPE_TIER_RARITY_DESC},
    {{SortTypeBinder::QUICK_SELL_VALUE, SortOrdering::ASC}, DECKPAGESORTTYPE_DISCARD_VALUE_ASC},
    {{SortTypeBinder::QUICK_SELL_VALUE, SortOrdering::DSC}, DECKPAGESORTTYPE_DISCARD_VALUE_DESC},
};

// `NEWEST` maps to the card set codes here, not to the acquisition time codes that the binder uses
// for the same name, so the two tables cannot share rows. `COMPLETION_PERCENT` exists only for
// sets.
const SortCodes<SortTypeSets> SetsSortTypeMap{
    {{SortTypeSets::OVR, SortOrdering::ASC}, DECKPAGESORTTYPE_OVERALL_ASC},
    {{SortTypeSets::OVR, SortOrdering::DSC}, DECKPAGESORTTYPE_OVERALL_DESC},
    {{SortTypeSets::NEWEST, SortOrdering::ASC}, DECKPAGESORTTYPE_CARDSET_NEWEST_ASC_NEW},
    {{SortTypeSets::NEWEST, SortOrdering::DSC}, DECKPAGESORTTYPE_CARDSET_NEWEST_DESC_NEW},
    {{SortTypeSets::A_Z, SortOrdering::ASC}, DECKPAGESORTTYPE_NAME_ASC},
    {{SortTypeSets::A_Z, SortOrdering::DSC}, DECKPAGESORTTYPE_NAME_DESC},
    {{SortTypeSets::COMPLETION_PERCENT, SortOrdering::ASC}, DECKPAGESORTTYPE_PERCENT_COMPLETE_ASC_NEW},
    {{SortTypeSets::COMPLETION_PERCENT, SortOrdering::DSC}, DECKPAGESORTTYPE_PERCENT_COMPLETE_DESC_NEW},
    {{SortTypeSets::TIER, SortOrdering::ASC}, DECKPAGESORTTYPE_TIER_RARITY_ASC},
    {{SortTypeSets::TIER, SortOrdering::DSC}, DECKPAGESORTTYPE_TIER_RARITY_DESC},
    {{SortTypeSets::QUICK_SELL_VALUE, SortOrdering::ASC}, DECKPAGESORTTYPE_DISCARD_VALUE_ASC},
    {{SortTypeSets::QUICK_SELL_VALUE, SortOrdering::DSC}, DECKPAGESORTTYPE_DISCARD_VALUE_DESC},
};

} // namespace trelm::ConstantData

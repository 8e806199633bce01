#include "AppTest.h"

#include "app/utility/ClearData.h"
#include "records/cardteam/CardEnums.h"
#include "records/cardteam/DeckPageSortType.h"
#include "shell/utility/ConstantData.h"
#include "shell/utility/Utility.h"

#include <QCoreApplication>
#include <QDir>

namespace {

namespace data = trelm::ConstantData;

class ConstantDataTest : public AppTest {};

TEST_F(ConstantDataTest, AFreshInstallHasTheFlagsDefaults)
{
    EXPECT_TRUE(data::isFirstTimeFranchiseUser());
    EXPECT_FALSE(data::isAppearanceInteracted());
    EXPECT_TRUE(data::IsWelcomeSeen()); // the what's-new popup is due

    data::SetIsFirstTimeFranchiseUser(false);
    data::SetIsAppearanceInteracted(true);
    data::SetIsFirstTimeUser(false);
    engine::settings::Reload(); // as the next run finds them
    EXPECT_FALSE(data::isFirstTimeFranchiseUser());
    EXPECT_TRUE(data::isAppearanceInteracted());
    EXPECT_EQ(engine::settings::GetInt("isFirstTimeUser", -1), 0);
}

TEST_F(ConstantDataTest, TheWelcomeIsDueAgainAfterAnUpdate)
{
    EXPECT_EQ(QCoreApplication::applicationVersion(), "26.3.34");
    data::SetIsWelcomeSeen(true);
    EXPECT_FALSE(data::IsWelcomeSeen());
    EXPECT_EQ(engine::settings::GetString("IsWelcomeSeen"), "26.3.34_welcome");
    QCoreApplication::setApplicationVersion("26.4.0");
    EXPECT_TRUE(data::IsWelcomeSeen());
    data::SetIsWelcomeSeen(true);
    EXPECT_FALSE(data::IsWelcomeSeen());
    data::SetIsWelcomeSeen(false);
    EXPECT_TRUE(data::IsWelcomeSeen());
    QCoreApplication::setApplicationVersion("26.3.34");
}

TEST_F(ConstantDataTest, RatingColours)
{
    const std::pair<int, QColor> cases[] = {
        {59, data::Red},    {60, data::Orange}, {69, data::Orange}, {70, data::Yellow},
        {75, data::Yellow}, {76, data::Green},  {84, data::Green},  {85, data::BrightGreen},
    };
    for (const auto& [rating, colour] : cases)
        EXPECT_EQ(data::GetColorForValue(rating), colour) << rating;
}

template <typename SortType>
void ExpectEveryPair(const data::SortCodes<SortType>& codes, const data::Texts<SortType>& texts)
{
    EXPECT_EQ(texts.size(), engine::EnumValues<SortType>().size());
    for (const SortType type : engine::EnumValues<SortType>()) {
        EXPECT_TRUE(texts.contains(type));
        for (const data::SortOrdering order : engine::EnumValues<data::SortOrdering>())
            EXPECT_TRUE(codes.contains({type, order})) << engine::EnumName(type).toStdString();
    }
}

TEST_F(ConstantDataTest, EverySortChoiceHasATextAndACodeEachWay)
{
    ExpectEveryPair(data::BinderSortTypeMap, data::SortTypeBinderMap);
    ExpectEveryPair(data::SetsSortTypeMap, data::SortTypeSetsMap);
    using enum trelm::DeckPageSortType;
    EXPECT_EQ(data::SetsSortTypeMap.ValueOr({data::SortTypeSets::NEWEST, data::SortOrdering::DSC}),
              DECKPAGESORTTYPE_CARDSET_NEWEST_DESC_NEW);
    EXPECT_EQ(data::AcquisitionMethodMap.ValueOr(trelm::EAcquisitionMethod(14)), "Store Preview Purchased");
    EXPECT_EQ(data::AlternateFilterTabNames.ValueOr("CONFERENCE"), "TEAM");
}

TEST_F(ConstantDataTest, ClearingAllDataKeepsADataSharingRefusal)
{
    QDir().mkpath(data::ImageCachePath());
    data::SetIsAppearanceInteracted(true);
    trelm::GameManager::SetUserSharingEnabled(false);

    trelm::Utility::ClearAllData();
    EXPECT_FALSE(QDir(data::ImageCachePath()).exists());
    EXPECT_FALSE(data::isAppearanceInteracted());
    EXPECT_FALSE(trelm::GameManager::userSharingEnabled());

    trelm::GameManager::SetUserSharingEnabled(true);
    trelm::Utility::ClearAllData();
    EXPECT_TRUE(trelm::GameManager::userSharingEnabled());
    EXPECT_FALSE(engine::settings::HasKey("userSharingEnabled"));
}

} // namespace

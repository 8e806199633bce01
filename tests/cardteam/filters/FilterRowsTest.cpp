/*
 * Checks the rows and tabs that the filter sheet is made of, each instantiated alone on the
 * application's canvas and tapped through the driver. A row is set up either with options or with
 * one recent filter, and reports taps through the callbacks it was given. Taps share an app-wide
 * lock, so a second tap in the same test has to wait until the first one's lock has run out.
 */
#include "cardteam/CardTeamTest.h"

#include "cardteam/filters/FilterOptionTuppleGroup.h"
#include "cardteam/filters/FilterTabButton.h"

namespace trelm {
namespace {

const engine::Template kRow(":/Trelm/CardTeam/filters/FilterOptionRowView.qml");
const engine::Template kTab(":/Trelm/CardTeam/filters/FilterTabView.qml");

std::shared_ptr<CategoryOption> Option(int key, const QString& text, Size size)
{
    return std::make_shared<CategoryOption>(CategoryOption{.DisplayString = text, .Key = key, .Size = size});
}

class FilterRowsTest : public CardTeamTest {
protected:
    // Settles after placing the item, so that its layout is done before a test measures or taps
    // it.
    template <typename T>
    T* Make(const engine::Template& prefab)
    {
        auto* item = prefab.Instantiate<T>(&application->Canvas());
        item->setPosition({42, 300});
        driver->Settle();
        return item;
    }
};

TEST_F(FilterRowsTest, GapsFollowTheOptionsShareOfTheRow)
{
    // The result is the number of gaps between options of that size in a full row: three thirds
    // have 2 gaps between them, a whole row has 0.
    const std::pair<Size, int> cases[] = {
        {Size::ONE_THIRD, 2}, {Size::ONE_HALF, 1}, {Size::WHOLE, 0}, {Size::ONE_QUARTER, 3}};
    for (const auto& [size, gaps] : cases)
        EXPECT_EQ(FilterOptionTuppleGroup::GetSpaceMultiplyer(CategoryOption{.Size = size}), gaps) << int(size);
}

TEST_F(FilterRowsTest, ARowShowsItsOptionsSizedAndReportsTheChoice)
{
    auto* row = Make<FilterOptionTuppleGroup>(kRow);
    std::vector<int> chosen;
    int initialized = 0;
    row->SetOptions(
        21,
        {Option(-1, "ALL", Size::ONE_THIRD), Option(4, "Gold", Size::ONE_THIRD), Option(5, "Ruby", Size::ONE_THIRD)},
        [&](const CategoryOption& option, FilterButtonData* button, int searchKey) {
            EXPECT_EQ(button->key, option.Key);
            // Packs the search key and the option's key into one number: Gold gives 21 * 100 + 4 =
            // 2104, and ALL, whose key is -1, gives 2099.
            chosen.push_back(searchKey * 100 + option.Key);
        },
        996, [&](FilterButtonData*, const CategoryOption&) { ++initialized; });
    driver->Settle();

    ASSERT_EQ(row->ActiveButtons().size(), 3);
    EXPECT_EQ(initialized, 3);
    const double spacing = row->spacing();
    // The two gaps are taken off first, then a third counts as 33 percent of the rest. With a
    // spacing of 6, for example, that is (996 - 12) * 33 / 100 = 324.72.
    EXPECT_DOUBLE_EQ(row->ActiveButtons()[1]->Btn()->width(), (996 - 2 * spacing) * 33 / 100);
    EXPECT_FALSE(row->buttons()[3]->Btn()->isVisible()) << "a button without an option hides";
    driver->Tap("\"Gold\"");
    driver->Tap("\"ALL\"");
    EXPECT_EQ(chosen, std::vector<int>{2104}) << "an option is a button: the app-wide lock holds the second tap";
    // Lets the lock from the first tap run out, so the same tap on ALL now counts.
    driver->Wait(0.3);
    driver->Tap("\"ALL\"");
    EXPECT_EQ(chosen, (std::vector<int>{2104, 2099}));
    ShotBoth("filter-row");

    // An empty list returns the row untouched, so the three buttons set up above stay active.
    row->SetOptions(21, {}, {}, 996);
    EXPECT_EQ(row->ActiveButtons().size(), 3) << "no options leave the row as it was";
}

TEST_F(FilterRowsTest, ARecentFilterRowChoosesAndRemovesItsOwnEntry)
{
    auto* row = Make<FilterOptionTuppleGroup>(kRow);
    RecentFilter recent;
    recent.label = "QB, Gold";
    std::vector<QString> chosen;
    std::vector<int> removed;
    // The 2 is the filter's index in the caller's list. The row only keeps it and hands it back
    // when its remove button is tapped.
    row->SetupRecentFilter(
        recent, 2, [&](const RecentFilter& filter) { chosen.push_back(filter.label); },
        [&](int index) { removed.push_back(index); });
    driver->Settle();

    driver->Tap("\"QB, Gold\"");
    EXPECT_EQ(chosen, std::vector<QString>{"QB, Gold"});
    driver->Wait(0.3); // the choice holds the app-wide lock a moment
    driver->Tap("filterOption1Remove");
    EXPECT_EQ(removed, std::vector<int>{2});
    // The row hides itself on removal; the callback here does nothing but note the index.
    EXPECT_FALSE(row->isVisible());
}

TEST_F(FilterRowsTest, TabsGoByTheirPhoneNamesAndShowTheirState)
{
    const std::pair<QString, QString> names[] = {
        {"Rating", "QUALITY"}, {"CORE", "PROGRAM"}, {"Position", "Position"}, {"conference", "TEAM"}};
    auto* tab = Make<FilterTabButton>(kTab);
    tab->setObjectName("tab");
    int taps = 0;
    for (const auto& [name, shown] : names) {
        // The same tab is set up four times. If each Init added its action instead of replacing
        // the last, the single tap below would count 4. Names without a phone name, such as
        // "Position", show unchanged.
        tab->Init(name, 7, [&] { ++taps; });
        EXPECT_EQ(tab->tabNameText()->Text(), shown);
    }
    EXPECT_EQ(tab->FilterGroupID(), 7);
    driver->Tap("tabButton");
    EXPECT_EQ(taps, 1) << "a tab set up again still runs its action once a tap";

    EXPECT_FALSE(driver->Shows("tabRedDot"));
    tab->SetRedDotVisibility(true);
    tab->SetStatus(true);
    driver->Expect("tabRedDot");
}

} // namespace
} // namespace trelm

/*
 * Checks how recent filter choices are recorded, labelled, removed and read back from stored
 * settings. The fixture keeps the settings in a temporary folder; each test records states built
 * by Choosing and compares what Labels collects, oldest first. Reloading the settings stands in
 * for a restart, so a list built afterwards has to come from storage.
 */
#include "cardteam/filters/RecentFilters.h"

#include "engine/storage/Settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trelm {
namespace {

/// Settings in a folder of their own, read afresh as a new run would.
class RecentFiltersTest : public testing::Test {
protected:
    RecentFiltersTest()
    {
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        engine::settings::Reload();
    }
    // Runs while home still exists, since members are destroyed after this body.
    ~RecentFiltersTest() override { engine::settings::Reload(); }

    // The position gives the numbers: the third name gets tab 2, category key 12 and option key 2,
    // while "ALL" gets option key -1 wherever it stands.
    static RecentFilter Choosing(std::initializer_list<QString> names)
    {
        RecentFilter state;
        int tab = 0;
        for (const QString& name : names) {
            state.UpdateActiveFilter(tab, 10 + tab,
                                     CategoryOption{.DisplayString = name, .Key = name == "ALL" ? -1 : tab});
            ++tab;
        }
        return state;
    }

    static std::vector<QString> Labels(RecentFilters& filters)
    {
        std::vector<QString> labels;
        for (const auto& entry : filters.Entries())
            labels.push_back(entry.label);
        return labels;
    }

    QTemporaryDir home;
};

TEST_F(RecentFiltersTest, TheLastThreeDistinctFiltersOutliveARestart)
{
    {
        RecentFilters binder("BinderBrowse");
        // The lone "ALL" leaves no entry and the second Gold keeps its old place, so Ruby makes
        // three entries and Harts pushes out the oldest, Gold.
        for (const auto& state : {Choosing({"Gold"}), Choosing({"QB", "ALL", "Gold"}), Choosing({"ALL"}),
                                  Choosing({"Gold"}), Choosing({"Ruby"}), Choosing({"Harts"})})
            binder.Record(state);
        EXPECT_EQ(Labels(binder), (std::vector<QString>{"QB, Gold", "Ruby", "Harts"}));
    }
    engine::settings::Reload();

    RecentFilters binder("BinderBrowse");
    EXPECT_EQ(Labels(binder), (std::vector<QString>{"QB, Gold", "Ruby", "Harts"}));
    const RecentFilter& first = binder.Entries().front();
    ASSERT_EQ(first.ActiveFilter.size(), 3u) << "an entry keeps its choices, \"ALL\" among them";
    EXPECT_EQ(first.ActiveFilter[2].Category->Key, 12);
    EXPECT_EQ(first.ActiveFilter[2].Group, 2);

    RecentFilters sets("SetsBrowse");
    EXPECT_TRUE(sets.Entries().empty()) << "each list keeps its own";
}

TEST_F(RecentFiltersTest, AnEntryIsACopyAndRemovingRowsRemovesTheirOwnEntries)
{
    RecentFilters auctions("AuctionHubBrowse");
    RecentFilter state = Choosing({"Gold"});
    state.itemName = "Kettleby";
    auctions.Record(state);
    // Option is reached through a pointer, so an entry that shared it would change its text here
    // too.
    state.ActiveFilter.front().Option->DisplayString = "changed later";
    EXPECT_EQ(auctions.Entries().front().ActiveFilter.front().Option->DisplayString, "Gold");
    EXPECT_EQ(auctions.Entries().front().itemName, "Kettleby");

    auctions.Record(Choosing({"Ruby"}));
    auctions.Record(Choosing({"Harts"}));
    // Rows are removed by label, so the second removal does not depend on positions shifted by the
    // first.
    const std::vector<QString> rows = Labels(auctions);
    auctions.Remove(rows.front());
    auctions.Remove(rows.back());
    EXPECT_EQ(Labels(auctions), std::vector<QString>{"Ruby"});
    engine::settings::Reload();
    EXPECT_EQ(Labels(auctions), std::vector<QString>{"Ruby"});
}

TEST_F(RecentFiltersTest, UnreadableStoredFiltersCountAsNone)
{
    // The array is never closed, so this text does not parse. The key is a fixed prefix followed
    // by the list's name.
    engine::settings::SetString("RecentActiveFiltersPrefBinderBrowse", "[{\"ActiveFilter\":7}");
    RecentFilters binder("BinderBrowse");
    EXPECT_TRUE(binder.Entries().empty());
    binder.Record(Choosing({"Gold"}));
    EXPECT_EQ(Labels(binder), std::vector<QString>{"Gold"});
}

} // namespace
} // namespace trelm

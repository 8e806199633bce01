/*
 * Runs the whole filter sheet over the sandbox's static data, from tapping an option through Apply
 * to the container's request body and the stored recent filters. OpenSheet builds the scene once
 * and then calls Init on the same sheet at each opening, answering whatever filter data it asks
 * for. The container belongs to the fixture and outlives the sheet, so choices can be followed
 * across a rebuilt one. Taps are spaced by the global input lock, since a tap made while it holds
 * is not taken.
 */
#include "cardteam/SandboxCardTeam.h"

#include "cardteam/filters/FilterUIBuilder.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/StaticInfo.h"

#include "engine/storage/Settings.h"

#include <QTemporaryDir>

namespace trelm {
namespace {

/// The binder's filter sheet over the sandbox's static data; its filter data request is held until served.
class FilterSheetTest : public SandboxCardTeam {
protected:
    FilterSheetTest()
    {
        // Settings are to be read from the temporary directory, so the variable has to be set
        // before Reload. Otherwise recent filters from the user's own configuration could appear
        // in the tests.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        engine::settings::Reload();
        data.staticInfo = Reply<StaticInfo>("Mobile_GetStaticInfo", sandbox::Json::object());
        // The request is only noted here. OpenSheet answers it later, so a test can count how
        // often the data was asked for.
        FilterUIBuilder::SetFilterDataRequest(
            [this](FilterUIBuilder::OnFilterData onData, FilterUIBuilder::OnError) { held.push_back(onData); });
    }
    ~FilterSheetTest() override
    {
        // The request function captures this fixture, so it must be replaced before the fixture is
        // gone.
        FilterUIBuilder::SetFilterDataRequest({});
        engine::settings::Reload();
    }

    // May be called repeatedly: a sheet that exists is initialized again, not rebuilt, which is
    // how the tests reopen it for another list.
    FilterUIBuilder* OpenSheet(EStateKey list = EStateKey::BinderBrowse)
    {
        if (!sheet)
            sheet = Open("filters/FilterSheetScene.qml")->findChild<FilterUIBuilder*>("sheet");
        sheet->Init(&container, list, FilterKey::SEARCHFEATURE_TRADES);
        while (!held.empty()) {
            // held is emptied before the callback runs, so a request made from inside the callback
            // lands in the fresh list and is answered in the next round.
            std::exchange(held, {}).front()(Reply<DeckFilter>("Mobile_GetBinderFilterData", sandbox::Json::object()));
            ++served;
        }
        driver->Settle();
        return sheet;
    }

    /// Whether the option button of that text shows as chosen.
    bool IsChosen(const QString& text)
    {
        // The driver finds the text item, not the button around it, so the search climbs to the
        // nearest enclosing Button and reads its state. A text that is not on screen gives false.
        QQuickItem* item = driver->Find("\"" + text + "\"");
        while (item && !qobject_cast<engine::Button*>(item))
            item = item->parentItem();
        return item && item->property("selected").toBool();
    }

    static bool Shown(const std::vector<QQuickItem*>& sections)
    {
        // all_of is true for an empty list, so a tab without sections has to be ruled out first.
        return !sections.empty() && std::ranges::all_of(sections, &QQuickItem::isVisible);
    }

    QTemporaryDir home;
    CardTeamData data;
    FilterContainer container;
    FilterUIBuilder* sheet = nullptr;
    std::vector<FilterUIBuilder::OnFilterData> held;
    // Counts over all openings in a test, so it stays at 1 when a later Init reuses the data.
    int served = 0;
};

TEST_F(FilterSheetTest, TheFirstTabOpensShowingItsSectionsAndTheFilterDataIsAskedForOnce)
{
    OpenSheet();
    ASSERT_FALSE(sheet->Tabs().empty());
    FilterTabButton* first = sheet->Tabs().front();
    EXPECT_EQ(first->FilterGroupID(), 0);
    EXPECT_TRUE(first->isActive());
    EXPECT_TRUE(Shown(sheet->SectionsOf(first))) << "the first tab of group 0 opens with its options";
    EXPECT_FALSE(Shown(sheet->SectionsOf(sheet->Tabs().back())));
    ShotBoth("filter-sheet");

    OpenSheet(EStateKey::SetsBrowse);
    EXPECT_EQ(served, 1) << "the card sets share the binder's filter data";
}

TEST_F(FilterSheetTest, ASheetThatCouldNotBeBuiltIsBuiltAtTheNextOpening)
{
    // Takes the static data away for the first opening. Init then leaves the sheet without tabs,
    // and must not take that as built: the second Init on the same sheet has to make them.
    const auto info = std::exchange(data.staticInfo, nullptr);
    OpenSheet();
    EXPECT_TRUE(sheet->Tabs().empty());
    data.staticInfo = info;
    OpenSheet();
    EXPECT_FALSE(sheet->Tabs().empty());
}

TEST_F(FilterSheetTest, ApplyingAnOptionFiltersTheBinderAndIsOfferedAgainAfterARestart)
{
    OpenSheet();
    driver->Tap("\"Player\"");
    // The dot appears with the choice itself, before Apply is tapped.
    EXPECT_TRUE(sheet->Tabs().front()->hasRedDot());
    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("filterApply");

    const auto& ids = container.getBinderPage_PostBody().filterNodeList;
    ASSERT_EQ(ids.size(), 1u);
    // The expected id is looked up by name in the sandbox's own filter data, so the test does not
    // depend on a fixed number.
    const auto filters = Reply<DeckFilter>("Mobile_GetBinderFilterData", sandbox::Json::object())->FilterItems;
    const auto player = std::ranges::find(filters, QString("Player"), &FilterItem::Name);
    ASSERT_NE(player, filters.end());
    EXPECT_EQ(ids[0].id, player->Id);

    // Reading the settings again stands for a restart: the entry is found only if Apply had it
    // stored, not just kept in memory.
    engine::settings::Reload();
    RecentFilters recent("BinderBrowse");
    ASSERT_EQ(recent.Entries().size(), 1u);
    EXPECT_EQ(recent.Entries()[0].label, "Player");

    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("filterClear");
    // Clear takes effect at once; the body is empty without another tap on Apply.
    EXPECT_TRUE(container.getBinderPage_PostBody().filterNodeList.empty());
    EXPECT_FALSE(sheet->Tabs().front()->hasRedDot());
}

TEST_F(FilterSheetTest, ASheetMadeAnewShowsTheChoicesAlreadyMade)
{
    OpenSheet();
    EXPECT_TRUE(IsChosen("ALL"));
    driver->Tap("\"Player\"");
    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    driver->Tap("filterApply");

    // The sheet goes with its filter state, and the next one is made anew over the list's own filters.
    engine::Destroy(root);
    driver->Settle();
    // OpenSheet opens a scene only while this is null, and the old sheet went with the root, so
    // the pointer must be reset before the next opening.
    sheet = nullptr;
    OpenSheet();
    EXPECT_TRUE(IsChosen("Player")) << "the list is filtered by it";
    EXPECT_FALSE(IsChosen("ALL"));
    EXPECT_TRUE(sheet->Tabs().front()->hasRedDot());

    driver->Tap("filterClear");
    EXPECT_TRUE(IsChosen("ALL"));
    EXPECT_FALSE(IsChosen("Player"));
}

TEST_F(FilterSheetTest, ARecentFilterIsChosenFromThePanelAndRemovedByItsRow)
{
    OpenSheet();
    // Coach and then Player are applied, which stores two recent entries. The wait after each tap
    // also covers the step from one target to the next.
    for (const QString target : {"\"Coach\"", "filterApply", "\"Player\"", "filterApply"}) {
        driver->Tap(target);
        driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    }
    driver->Tap("filterClear");
    driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    // The binder's page carries no item name, so its sheet offers the recent filters without the search.
    EXPECT_FALSE(driver->Shows("filterItemName"));
    driver->Tap("filterRecentOpen");
    ASSERT_TRUE(sheet->recentFilterSection()->isVisible());
    ShotBoth("filter-sheet-recent");

    driver->Tap("recentFilter2");
    driver->Settle();
    EXPECT_FALSE(sheet->recentFilterSection()->isVisible());
    // Clear emptied the choices before the panel was opened, so this one can only come from the
    // recent entry that was tapped.
    ASSERT_EQ(container.recentFilter().ActiveFilter.size(), 1u);
    EXPECT_EQ(container.recentFilter().ActiveFilter[0].Option->DisplayString, "Player");
    EXPECT_TRUE(sheet->Tabs().front()->hasRedDot());

    driver->Tap("filterRecentOpen");
    driver->Wait(0.3); // the open holds the app-wide lock a moment
    driver->Tap("filterOption1Remove");
    // Reads the settings again to see that the removal was stored too: Coach, in the first row, is
    // gone and Player remains.
    engine::settings::Reload();
    RecentFilters after("BinderBrowse");
    ASSERT_EQ(after.Entries().size(), 1u);
    EXPECT_EQ(after.Entries()[0].label, "Player");
}

TEST_F(FilterSheetTest, TheRecentPanelClosesByItsButtonEndingTheNameEdit)
{
    OpenSheet(EStateKey::AuctionHubBrowse);
    EXPECT_FALSE(driver->Shows("filterRecentOpen")) << "a list that searches by name opens its recent filters so";
    for (const QString target : {"\"Coach\"", "filterApply"}) {
        driver->Tap(target);
        driver->Wait(NimbButtonHandler::GLOBAL_INPUT_LOCK_DURATION);
    }
    EXPECT_FALSE(driver->Shows("recentFiltersClose")) << "the close button shows with the panel";
    QStringList ended;
    const QObject listener; // goes before the list it writes to
    sheet->itemNameInputField()->onEndEdit.Add(&listener, [&](const QString& text) { ended << text; });
    // Typing a name is what opens the recent panel for this list, in place of the button that the
    // binder's sheet has.
    driver->Type("filterItemName", "Wes");
    ASSERT_TRUE(sheet->recentFilterSection()->isVisible());
    driver->Tap("recentFiltersClose");
    EXPECT_FALSE(sheet->recentFilterSection()->isVisible());
    EXPECT_FALSE(driver->Shows("recentFiltersClose"));
    // Comparing the whole list shows that the edit ended exactly once. Closing the panel does not
    // discard the name, which stays in the field.
    EXPECT_EQ(ended, QStringList{"Wes"}) << "the edit ends with what was typed";
    EXPECT_EQ(sheet->itemNameInputField()->Text(), "Wes");
}

} // namespace
} // namespace trelm

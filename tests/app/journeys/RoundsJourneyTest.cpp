#include "AppJourney.h"

#include "driver/LiveObjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>

#include <malloc.h>
#include <unistd.h>

namespace {

/// Made and ended by others as they see fit: the pools' threads, and the scene graph's textures, which follow what
/// was drawn last and when each picture arrived.
bool IsKeptByOthers(const QString& name)
{
    return name.startsWith("QThread") || name.startsWith("QEventDispatcher") || name.startsWith("QSG");
}

/// The classes whose count differs, as "name: before -> after" lines.
std::string Changes(const std::map<QString, int>& before, const std::map<QString, int>& after)
{
    std::map<QString, std::pair<int, int>> counts;
    for (const auto& [name, count] : before)
        counts[name].first = count;
    for (const auto& [name, count] : after)
        counts[name].second = count;
    std::string changes;
    for (const auto& [name, count] : counts) {
        if (count.first != count.second && !IsKeptByOthers(name))
            changes += QString("%1: %2 -> %3\n").arg(name).arg(count.first).arg(count.second).toStdString();
    }
    return changes;
}

/// Going round the screens again and again, as a person who keeps the app for weeks does.
class RoundsJourney : public AppJourney {
protected:
    void SetUp() override
    {
        AppJourney::SetUp();
        SignInAndChoose();
        app->Absent("loginButton", 30);
        app->Wait(1); // the sheet slides away
        // The franchise's introduction shows at its first visit only.
        app->Tap("franchiseTile");
        app->Expect("helpNextButton", 30);
        for (int page = 0; page < 3; ++page) {
            app->Wait(1);
            app->Tap("helpNextButton");
        }
        app->Absent("helpNextButton");
        Leave("leagueList");
    }

    /// Backs out of the screen once it shows, to home.
    void Leave(const QString& screen, double settle = 1)
    {
        app->Expect(screen, 30);
        app->Wait(settle);
        app->Back();
        app->Expect("korbitTile");
        app->Wait(0.3);
    }

    /// The profile, the league list, and the card team's market and binder, each and back.
    void Round()
    {
        app->Tap("profileButton");
        Leave("profilePersonaName", 0);
        app->Tap("franchiseTile");
        Leave("leagueList");
        app->Tap("korbitTile");
        app->Expect("browseList", 30);
        app->Wait(2);
        app->Tap("binderTab");
        Leave("binderGrid", 2);
    }

    /// What is alive after the rounds, once everything has settled.
    std::map<QString, int> After(int rounds)
    {
        for (int round = 0; round < rounds; ++round)
            Round();
        app->Settle(5);
        // What the script engine no longer reaches goes when it collects, at a time of its own choosing.
        application->Qml().collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return objects.ByClass();
    }

    /// The market, the binder and its filter sheet, and back home; with every tab, the market's three lists, the
    /// packs and the sets too, each tab's screen alone while its tab is the current one.
    void VisitCardTeam(bool everyTab = false)
    {
        app->Tap("korbitTile");
        app->Expect("browseList", 30);
        app->Wait(2);
        if (everyTab)
            VisitEveryTab();
        else
            app->Tap("binderTab");
        app->Expect("binderGrid", 30);
        app->Wait(2);
        EXPECT_EQ(OverScreens(), 0) << "a sheet or screen over the tabs made before it was shown";
        app->Tap("binderFilter");
        app->Expect("binderFilterSheet", 30);
        app->Wait(1);
        EXPECT_EQ(OverScreens(), 1);
        EXPECT_EQ(Count(objects.ByClass(), "FilterSheet"), 1);
        app->Back();
        app->Expect("binderGrid", 30);
        EXPECT_EQ(OverScreens(), 0) << "the filter sheet kept after it was closed";
        Leave("binderGrid", 1);
    }

    /// The filter sheets, card details, comparisons and reward screens alive, once those let go have gone.
    int OverScreens()
    {
        const auto alive = Settled();
        int screens = 0;
        for (const char* type : {"FilterSheet", "PlayerDetailScreen", "CompareScreen", "RewardScreen"})
            screens += Count(alive, type);
        return screens;
    }

    void VisitEveryTab()
    {
        app->Tap("myAuctionsTab");
        app->Wait(2);
        app->Tap("myBidsTab");
        app->Wait(2);
        app->Tap("browseTab");
        app->Wait(1);
        const struct {
            const char* tab;
            const char* shows;
            const char* screen;
        } tabs[] = {
            {"binderTab", "binderGrid", "BinderLoader"},
            {"packsTab", "packsGrid", "PacksLoader"},
            {"setsTab", "setsGrid", "SetsLoader"},
            {"binderTab", "binderGrid", "BinderLoader"},
        };
        for (const auto& each : tabs) {
            app->Tap(each.tab);
            app->Expect(each.shows, 30);
            app->Wait(2);
            const auto alive = objects.ByClass();
            int screens = 0;
            for (const char* type : {"AuctionScreen", "BinderLoader", "PacksLoader", "SetsLoader"})
                screens += Count(alive, type);
            EXPECT_EQ(Count(alive, each.screen), 1) << each.tab;
            EXPECT_EQ(screens, 1) << "other tabs' screens kept beside " << each.tab;
        }
    }

    /// The objects alive of the classes whose names hold the type: an item made from a QML file has a class of its
    /// own, named after the file.
    static int Count(const std::map<QString, int>& alive, const QString& type)
    {
        int total = 0;
        for (const auto& [name, each] : alive)
            total += name.contains(type) ? each : 0;
        return total;
    }

    /// What is alive once everything left behind has gone.
    std::map<QString, int> Settled()
    {
        app->Settle(5);
        application->Qml().collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The release's own trim waits for the queue; this one makes the figure independent of when it ran.
        QCoreApplication::processEvents();
        malloc_trim(0);
        return objects.ByClass();
    }

    static double ResidentMegabytes()
    {
        QFile statm("/proc/self/statm");
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
    }

    driver::LiveObjects objects;
};

TEST_F(RoundsJourney, TheScreensLeaveNoObjectBehind)
{
    // The first rounds fill what is made once and kept.
    const auto settled = After(2);
    EXPECT_EQ(Changes(settled, After(3)), "");
}

TEST_F(RoundsJourney, TheCardTeamIsMadeOnEntryAndLetGoOnLeaving)
{
    // The fixture's copy of the log grows by every reply, which would hide the app's own figure.
    engine::log::SetSink([](engine::log::Level, const QString&) {});
    EXPECT_EQ(Count(Settled(), "CardTeamScreens"), 0) << "made before the mode was entered";
    VisitCardTeam();
    const auto afterFirst = Settled();
    [[maybe_unused]] const double residentAfterFirst = ResidentMegabytes();
    EXPECT_EQ(Count(afterFirst, "CardTeamScreens"), 0) << "kept after the mode was left";
    EXPECT_EQ(Count(afterFirst, "FilterSheet"), 0);
    for (int visit = 2; visit <= 5; ++visit)
        VisitCardTeam();
    EXPECT_EQ(Changes(afterFirst, Settled()), "");
    // The allocator's arenas and the script engine's heap keep some slack of their own; a mode kept or leaked would
    // hold tens of megabytes. Under the address sanitizer freed memory waits in its quarantine, and the resident size
    // tells nothing.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_NEAR(ResidentMegabytes(), residentAfterFirst, 4);
#endif
}

TEST_F(RoundsJourney, EachCardTeamTabIsMadeWhenChosenAndLetGoForTheNext)
{
    engine::log::SetSink([](engine::log::Level, const QString&) {});
    VisitCardTeam(true);
    const auto afterFirst = Settled();
    for (int visit = 2; visit <= 5; ++visit)
        VisitCardTeam(true);
    EXPECT_EQ(Changes(afterFirst, Settled()), "");
}

} // namespace

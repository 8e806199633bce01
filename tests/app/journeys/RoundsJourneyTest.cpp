#include "AppJourney.h"

#include "driver/LiveObjects.h"

#include <QCoreApplication>
#include <QQmlEngine>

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

    driver::LiveObjects objects;
};

TEST_F(RoundsJourney, TheScreensLeaveNoObjectBehind)
{
    // The first rounds fill what is made once and kept.
    const auto settled = After(2);
    EXPECT_EQ(Changes(settled, After(3)), "");
}

} // namespace

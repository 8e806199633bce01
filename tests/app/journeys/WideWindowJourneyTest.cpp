#include "AppJourney.h"

#include <QQuickWindow>

#include <vector>

namespace {

/// A phone's window made wider: the leagues and the league's lists flow into more columns, the bars keep to their
/// edges.
class WideWindowJourney : public AppJourney {
protected:
    /// The drawn rows of a list, from its first, as long as they are shown.
    std::vector<QRectF> Rows(const QString& prefix) const
    {
        std::vector<QRectF> rows;
        for (int n = 1; app->Find(QString("%1_%2").arg(prefix).arg(n)); ++n)
            rows.push_back(Box(QString("%1_%2").arg(prefix).arg(n)));
        return rows;
    }
    int ColumnsOf(const QString& prefix, const QString& list) const
    {
        return ColumnsInFirstLine(Rows(prefix), Box(list));
    }
    double WindowWidth() const { return application->Window().width(); }
};

TEST_F(WideWindowJourney, TheLeaguesAndTheMembersFlowIntoColumnsAsTheWindowWidens)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Wait(2);
    OpenFranchise();
    EXPECT_EQ(ColumnsOf("LeagueCardView", "leagueList"), 1) << "a phone holds one column";

    application->Resize({1280, 800});
    app->Wait(1);
    const int wide = ColumnsOf("LeagueCardView", "leagueList");
    EXPECT_GE(wide, 3);
    // The columns take the window's width, centred, rather than one column in its middle.
    const QRectF list = Box("leagueList");
    EXPECT_GE(list.width(), WindowWidth() * 0.9);
    EXPECT_NEAR(list.center().x(), WindowWidth() / 2, 1);
    // The help stands on the bar's edge, where the profile stands on the other screens.
    const QRectF wallet = Box("trainingText");
    EXPECT_NEAR(Box("franchiseHelpButton").center().x(), wallet.right() - Box("franchiseHelpButton").width() / 2,
                Box("franchiseHelpButton").width() / 2);

    // A league's members and its schedule flow as its leagues do, under a header that spans the same edges.
    app->Tap("leagueCardButton");
    app->Expect("toDoCard", 30);
    app->Wait(1);
    app->Tap("membersTab");
    app->Wait(1);
    EXPECT_EQ(ColumnsOf("MemberTupleView", "memberList"), wide);
    const QRectF header = Box("leagueHeader");
    const std::vector<QRectF> members = Rows("MemberTupleView");
    EXPECT_NEAR(header.left(), members[0].left(), 1);
    EXPECT_NEAR(header.right(), members[size_t(wide) - 1].right(), 1);
    app->Tap("scheduleTab");
    app->Wait(1);
    EXPECT_EQ(ColumnsOf("MatchScheduleTupleView", "scheduleList"), wide);
    // The to-do keeps the readable column, centred.
    app->Tap("toDoTab");
    app->Wait(1);
    EXPECT_LT(Box("toDoCard").width(), WindowWidth() / 2);
    EXPECT_NEAR(Box("toDoCard").center().x(), WindowWidth() / 2, 1);

    // A tablet's one column of members is as wide as the to-do's readable column.
    application->Resize({768, 1024});
    app->Wait(1);
    const double readable = Box("toDoCard").width();
    app->Tap("membersTab");
    app->Wait(1);
    EXPECT_EQ(ColumnsOf("MemberTupleView", "memberList"), 1);
    EXPECT_NEAR(Rows("MemberTupleView")[0].width(), readable, 1);

    application->Resize({405, 877});
    app->Wait(1);
    app->Tap("membersTab");
    app->Wait(1);
    EXPECT_EQ(ColumnsOf("MemberTupleView", "memberList"), 1) << "back on a phone, back to one column";
}

} // namespace

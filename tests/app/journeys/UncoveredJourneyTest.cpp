#include "AppJourney.h"

#include "ui/toast/ToastItem.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

QRectF Drawn(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

/// What lies over the screen now and then, the toasts and a list's go-to-top button, leaves the titles, figures and
/// controls that the player reads in that moment uncovered, on a small and a tall phone and in a wide window.
class UncoveredJourney : public AppJourney, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        windowSize = GetParam();
        AppJourney::SetUp();
    }

    /// The toasts on screen that are not fading.
    QList<QQuickItem*> Toasts() const
    {
        QList<QQuickItem*> shown;
        for (auto* toast : application->Window().contentItem()->findChildren<trelm::ToastItem*>())
            if (toast->isVisible() && toast->opacity() == 1)
                shown << toast;
        return shown;
    }

    /// Fails for each of the named items that lies, drawn, under the cover.
    void ExpectUncovered(const QRectF& cover, const QStringList& names)
    {
        for (const QString& name : names) {
            const QQuickItem* item = app->Find(name);
            ASSERT_TRUE(item) << name.toStdString();
            EXPECT_FALSE(Drawn(item).intersects(cover)) << name.toStdString() << " is covered";
        }
    }
};

TEST_P(UncoveredJourney, TheSignInToastsStandApartAboveTheFootAndGoWithTheNextScreenOnceFading)
{
    SignInAndChoose();
    ASSERT_TRUE(app->WaitFor([&] { return Toasts().size() == 2; }, 30)) << app->Look().toStdString();
    app->Wait(0.3); // they glide into their places
    const QList<QQuickItem*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2);
    const QRectF window(QPointF(), application->Window().size());
    EXPECT_FALSE(Drawn(toasts[0]).intersects(Drawn(toasts[1]))) << "two toasts overlap";
    for (const QQuickItem* toast : toasts) {
        EXPECT_TRUE(window.contains(Drawn(toast)));
        EXPECT_GT(Drawn(toast).top(), window.height() / 2) << "a toast stands at the foot";
        ExpectUncovered(Drawn(toast), {"wordmark", "homePersonaButton", "korbitTile", "franchiseTile"});
    }
    ShotBoth("sign-in-toasts");

    // Once their time is up they fade; the next screen does not show them.
    app->Wait(3.1);
    app->Tap("franchiseTile");
    app->Wait(0.1);
    EXPECT_TRUE(application->Window().contentItem()->findChildren<trelm::ToastItem*>().isEmpty());
}

TEST_P(UncoveredJourney, TheGoToTopButtonLeavesEveryMembersFiguresReadable)
{
    SignInAndChoose();
    app->Absent("loginButton", 30);
    app->Wait(2); // the tiles slide in
    OpenFranchise();
    app->Tap("leagueCardButton");
    app->Expect("toDoCard", 30);
    app->Wait(1);
    app->Tap("membersTab");
    app->Expect("memberList");
    app->Wait(1);
    // Down the list, then to its very end: at each the button shows and covers no row's text.
    for (const double drag : {-300.0, -20000.0}) {
        app->Drag("memberList", 0, drag);
        app->Wait(1.5);
        ASSERT_TRUE(app->Shows("memberListGoToTop"));
        const QRectF button = Drawn(app->Find("memberListGoToTop"));
        const QRectF view = Drawn(app->Find("memberListScroll"));
        int read = 0;
        for (const QQuickItem* text : app->Find("memberList")->findChildren<QQuickItem*>()) {
            if (!text->inherits("QQuickText") || !text->isVisible() || !Drawn(text).intersects(view))
                continue;
            ++read;
            EXPECT_FALSE(Drawn(text).intersects(button))
                << text->property("text").toString().toStdString() << " lies under the go-to-top button";
        }
        EXPECT_GT(read, 0);
    }
    ShotBoth("members-go-to-top");
}

INSTANTIATE_TEST_SUITE_P(Phones, UncoveredJourney, testing::Values(QSize(360, 640), QSize(405, 877), QSize(1280, 800)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

} // namespace

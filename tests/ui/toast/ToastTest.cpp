/*
 * Checks a toast manager that shows three toasts at a time and keeps further ones waiting. A toast
 * starts to fade about 3 s after it appears, and its finished fade lets a waiting one in; the
 * waits are chosen to land before, during or after that fade. Stack reads the item tree for what a
 * user would see, while VisibleToasts gives the manager's own list, newest first.
 */
#include "FakeDevice.h"
#include "UiTest.h"

#include "ui/toast/ToastItem.h"
#include "ui/toast/ToastManager.h"

namespace {

using trelm::ToastItem;
using trelm::ToastManager;
using trelm::ToastType;

class ToastTest : public UiTest {
protected:
    // Hides the base class's Open and calls it by its qualified name. Each test calls this before
    // it reads root.
    ToastManager* Open() { return UiTest::Open("toast/ToastScene.qml")->findChild<ToastManager*>("toasts"); }

    /// The texts of the toasts on screen and not fading, top first.
    QStringList Stack() const
    {
        QList<ToastItem*> toasts = root->findChildren<ToastItem*>();
        // Fading toasts are still in the item tree, so their opacity tells them from the ones that
        // count.
        toasts.removeIf([](ToastItem* toast) { return toast->opacity() < 1; });
        // The order of findChildren says nothing about places on screen, hence the sort by y.
        std::ranges::sort(toasts, {}, [](ToastItem* toast) { return toast->y(); });
        QStringList texts;
        for (auto* toast : toasts)
            texts << toast->toastMsg()->Text();
        return texts;
    }
};

TEST_F(ToastTest, FiveShowThreeAtATimeAndTheRestFollowInOrder)
{
    // The log is set up before the first request, since lines written earlier would be lost to it.
    LogLines log;
    ToastManager* manager = Open();
    manager->ShowToast("Bid placed", ToastType::Success);
    manager->ShowToast("Connection is slow", ToastType::Warning);
    manager->ShowToast("Purchase failed", ToastType::Error);
    manager->ShowToast("Welcome back", ToastType::None);
    manager->ShowToast("Pack opened", ToastType::Success);

    // Each is logged as it is asked for, the kind in the line's level.
    using Level = engine::log::Level;
    std::vector<std::pair<Level, QString>> logged;
    for (std::size_t line = 0; line < log.levels.size(); ++line) {
        // levels and lines run in parallel, one index for both. Lines from elsewhere are passed
        // over.
        if (log.lines[qsizetype(line)].startsWith("[Toast] "))
            logged.emplace_back(log.levels[line], log.lines[qsizetype(line)]);
    }
    // All five are logged although two are still waiting, and None shares the Info level with
    // Success.
    EXPECT_EQ(logged, (std::vector<std::pair<Level, QString>>{{Level::Info, "[Toast] Bid placed"},
                                                              {Level::Warning, "[Toast] Connection is slow"},
                                                              {Level::Error, "[Toast] Purchase failed"},
                                                              {Level::Info, "[Toast] Welcome back"},
                                                              {Level::Info, "[Toast] Pack opened"}}));

    driver->Wait(0.5);
    EXPECT_EQ(Stack(), (QStringList{"Purchase failed", "Connection is slow", "Bid placed"}));
    driver->Expect("\"Purchase failed\"");
    ShotBoth("toasts");

    driver->Wait(3.2); // the first three have faded; each finished fade lets one waiting toast in
    // The waiting ones enter in the order of their requests, so "Pack opened" comes last and
    // stands on top.
    EXPECT_EQ(Stack(), (QStringList{"Pack opened", "Welcome back"}));
    EXPECT_EQ(manager->VisibleToasts().size(), 2);

    driver->Wait(4);
    EXPECT_TRUE(Stack().isEmpty());
}

TEST_F(ToastTest, EachTypeHasItsColourAndIcon)
{
    struct Case {
        ToastType type;
        QString icon;
        double padding;
    };
    ToastManager* manager = Open();
    for (const Case& each : {Case{ToastType::None, "", 50}, Case{ToastType::Success, "success", 140},
                             Case{ToastType::Warning, "warning", 140}, Case{ToastType::Error, "error", 140}}) {
        manager->ShowToast("A notice", each.type);
        // The previous toast is gone by now, so the front one is the toast just asked for.
        auto* toast = manager->VisibleToasts().front().data();
        EXPECT_EQ(toast->background(), manager->GetToastColor(each.type));
        EXPECT_EQ(toast->icon(), each.icon);
        // An icon needs room at the left: the padding is 140 with one and 50 without.
        EXPECT_EQ(toast->leftPadding(), each.padding);
        driver->Wait(3.6);
    }
    EXPECT_EQ(manager->GetToastColor(ToastType::None), QColor(Qt::white));
}

TEST_F(ToastTest, ARequestDuringAFadeIsShownAtOnce)
{
    ToastManager* manager = Open();
    for (const char* text : {"First", "Second", "Third", "Waiting"})
        manager->ShowToast(text);
    driver->Wait(3.1); // the first three are fading and count no more
    // The three fading toasts no longer fill the limit, so this one appears at once, ahead of
    // "Waiting", which is let in only when a fade has finished.
    manager->ShowToast("Urgent");
    driver->Wait(0.1);
    EXPECT_EQ(Stack().front(), "Urgent");
    EXPECT_FALSE(Stack().contains("Waiting"));
    driver->Wait(0.5);
    // "Waiting" came in after "Urgent", so it stands above it although it was asked for earlier.
    EXPECT_EQ(Stack(), (QStringList{"Waiting", "Urgent"}));
}

TEST_F(ToastTest, TheStackStandsApartAboveTheFootAndABarKeptClear)
{
    ToastManager* manager = Open();
    auto* bar = root->findChild<QQuickItem*>("footBar");
    // The toasts and the bar may have different parents, so their rectangles are compared in
    // root's coordinates.
    const auto drawn = [this](const QQuickItem* item) { return item->mapRectToItem(root, item->boundingRect()); };
    for (const bool isBarShown : {false, true}) {
        SCOPED_TRACE(isBarShown);
        bar->setVisible(isBarShown);
        driver->Wait(0.1);
        for (const char* text : {"Bid placed", "A rather longer notice that takes up two lines of the toast's text"})
            manager->ShowToast(text);
        driver->Wait(0.5);
        const QList<QPointer<ToastItem>> toasts = manager->VisibleToasts();
        ASSERT_EQ(toasts.size(), 2);
        EXPECT_LT(drawn(toasts[0]).bottom(), drawn(toasts[1]).top()) << "the newest on top, the two apart";
        // The foot is the bar's top edge when the bar is shown, otherwise the scene's bottom. With
        // a foot at 800 the lower toast must end between 680 and 800.
        const double foot = isBarShown ? drawn(bar).top() : root->height();
        EXPECT_LT(drawn(toasts[1]).bottom(), foot);
        EXPECT_GT(drawn(toasts[1]).bottom(), foot - 120) << "near the foot";
        // Empties the stack, so that the second round counts two toasts again and not four.
        driver->Wait(4);
    }
}

TEST_F(ToastTest, ANewScreenTakesAFadingToastAwayAtOnceAndLetsTheNextIn)
{
    ToastManager* manager = Open();
    for (const char* text : {"First", "Second", "Third", "Waiting"})
        manager->ShowToast(text);
    driver->Wait(3.1); // the first three are fading
    manager->DropFading();
    // At 3.15 s the fades would not have finished by themselves, so the room for "Waiting" comes
    // from DropFading.
    driver->Wait(0.05);
    // Counts the items themselves, because Stack would leave out a fading toast that was still
    // there.
    EXPECT_EQ(root->findChildren<ToastItem*>().size(), 1);
    EXPECT_EQ(Stack(), QStringList{"Waiting"});
    manager->DropFading(); // a toast not yet fading stays
    EXPECT_EQ(Stack(), QStringList{"Waiting"});
}

} // namespace

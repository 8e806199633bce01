#include "cardteam/journeys/AuctionJourney.h"

#include "engine/widgets/Label.h"

namespace {

/// The card detail's tab strip in a phone's window and in a tablet's.
class DetailTabsJourney : public AuctionJourney, public testing::WithParamInterface<QSize> {
protected:
    DetailTabsJourney() { windowSize = GetParam(); }

    static QRectF Box(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }
};

TEST_P(DetailTabsJourney, EveryTabsTitleIsReadWhole)
{
    OpenFirstBinderCard();
    const QQuickItem* strip = app->Find("detailTabScroll");
    ASSERT_TRUE(strip);
    // A title longer than any of today's, as another language may give, takes the room it needs too.
    strip->findChild<engine::Label*>("equippablesTabTitle")->SetText("Chemistry and equipment");
    app->Wait(0.5);

    int shown = 0;
    QString last;
    for (const char* name : {"infoTab", "recentSalesTab", "activeSalesTab", "attributesTab", "equippablesTab",
                             "vsStarterTab", "statsTab"}) {
        // Found whether or not the strip has it in view yet; a tab this card has no use for is hidden.
        const QQuickItem* tab = strip->findChild<QQuickItem*>(name);
        if (!tab || !tab->isVisible())
            continue;
        ++shown;
        last = name;
        const auto* title = tab->findChild<engine::Label*>(QString(name) + "Title");
        ASSERT_TRUE(title) << name;
        EXPECT_FALSE(title->truncated()) << name << " reads " << title->text().toStdString();
        // The drawn text, not only the label's box, lies within the tab.
        const QRectF text = title->mapRectToScene(
            QRectF((title->width() - title->contentWidth()) / 2, 0, title->contentWidth(), title->height()));
        EXPECT_GE(text.left(), Box(tab).left()) << name;
        EXPECT_LE(text.right(), Box(tab).right()) << name;
    }
    EXPECT_GE(shown, 5);

    // Where the strip holds more than it shows, its far edge fades, and a drag along it brings the last tab in.
    if (strip->property("contentWidth").toDouble() <= strip->width() + 1)
        return;
    ASSERT_TRUE(app->Find("detailTabFadeRight")) << "the strip scrolls with no cue";
    app->Drag("detailTabScroll", -2000, 0);
    app->Wait(1);
    EXPECT_LE(Box(app->Find(last)).right(), Box(strip).right() + 1);
    EXPECT_TRUE(app->Find("detailTabFadeLeft"));
}

INSTANTIATE_TEST_SUITE_P(Windows, DetailTabsJourney, testing::Values(QSize(360, 640), QSize(768, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace

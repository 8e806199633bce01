/*
 * Checks how card image references become addresses, and drives three layout screens: the card
 * image, the card layout and the cheat menu. The address rules are plain function tests, while the
 * screens run through DevScreenTest, with taps from the driver and direct looks at the scene's
 * objects. Positions and heights are compared exactly, so a change to a tile's size, gap or toggle
 * height has to be made here too.
 */
#include "devtools/DebugInfo.h"
#include "devtools/DevScreenTest.h"
#include "devtools/layout/CardImageUrls.h"
#include "devtools/layout/TestAnimation.h"
#include "devtools/layout/TestScript.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Picture.h"

namespace devtools {
namespace {

namespace images = trelm::devtools::card_images;

TEST(CardImageUrls, FollowTheContentDeliveryAndSwapRules)
{
    // The base goes in front of whatever the rules keep. In the second case "/x" before "/images"
    // is dropped, and in the third the two swap parts change places: "kqimage:p:q" ends in
    // "swap-q-p.png".
    const QString base = "https://cdn.example/gameplayservices/prod/Brennic/2026";
    const struct {
        QString reference;
        QString address;
    } cases[] = {
        // With both parts only the content-delivery one is used.
        {"$_VELK_GS_CDN_$/images/item/42.png|kqimage:42:item", base + "/images/item/42.png"},
        {"kqimage:42:item|$_VELK_GS_CDN_$/x/images/frame/gold.png", base + "/images/frame/gold.png"},
        {"kqimage:p:q", base + "/resource/mobile/img/png/swap-q-p.png"},
        {"kqimage:onlyone", ""},
        {"$_VELK_GS_CDN_$/pictures/42.png", ""},
        {"nothing known", ""},
    };
    for (const auto& [reference, address] : cases) {
        const auto parts = images::Split(reference);
        const QString value = parts.cdn.isEmpty() ? parts.swap : parts.cdn;
        // With neither part found there is nothing to resolve, and the expected address is empty.
        EXPECT_EQ(value.isEmpty() ? QString() : images::GetCardImageUrl(value, base), address)
            << reference.toStdString();
    }
    // The plain space, the no-break space and the zero-width space are all stripped from the ends.
    EXPECT_EQ(images::CleanAddress(QString::fromUtf8(" https://a.example/b.png\u00A0\u200B")),
              "https://a.example/b.png");
    EXPECT_EQ(images::CleanAddress(QString::fromUtf8("\uFEFF\u200C\u200D")), "");
}

TEST_F(DevScreenTest, TheImageTestShowsBothPicturesAndTogglesItsHeight)
{
    Open("card-image");
    auto* test = engine::scenes::FindObjectOfType<trelm::devtools::TestScript>();
    ASSERT_NE(test, nullptr);
    // The pictures arrive over real time, so the wait is StepUntil's and not a fixed number of
    // frames.
    ASSERT_TRUE(StepUntil([&] { return test->rawImage()->HasImage() && test->rawImage2()->HasImage(); }))
        << Log().toStdString();
    EXPECT_EQ(test->generatedCdnUrl(), trelm::devtools::TestScript::BaseAddress() + "/images/ratedframe/gold.png");
    driver->Settle(0.1);
    Shot("card-image");

    // Two taps pass through both heights, which shows that the second undoes the first instead of
    // adding to it.
    driver->Tap("toggleButton");
    EXPECT_EQ(test->rTransform()->height(), 1071);
    driver->Tap("toggleButton");
    EXPECT_EQ(test->rTransform()->height(), 935);
}

TEST_F(DevScreenTest, TheLayoutTestCentresEveryRowAndSnapsAfterARemoval)
{
    Open("card-layout");
    auto* layout = engine::scenes::FindObjectOfType<trelm::devtools::TestAnimation>();
    ASSERT_NE(layout, nullptr);
    // One column is 314 wide, so the row of three has its ends at -314 and 314, and the row of two
    // sits at -157 and 157.
    const double step = 290 + 24;
    // Five tiles in three columns: a row of three, then a centred row of two.
    EXPECT_EQ(layout->TargetOf(0, 5).x(), -step);
    EXPECT_EQ(layout->TargetOf(1, 5).x(), 0);
    EXPECT_EQ(layout->TargetOf(3, 5).x(), -step / 2);
    EXPECT_EQ(layout->TargetOf(4, 5).x(), step / 2);
    EXPECT_EQ(layout->TargetOf(3, 5).y(), layout->TargetOf(0, 5).y() - (400 + 24));

    driver->Tap("arrangeButton");
    driver->Wait(2);
    auto* first = driver->Find("card1");
    auto* sixth = driver->Find("card6");
    ASSERT_TRUE(first && sixth);
    EXPECT_LT(first->x(), sixth->x()) << "the second row's three start under the first";
    Shot("card-layout");

    driver->Tap("removeButton");
    // Find returns shown items only, so null means gone from the screen, not destroyed.
    EXPECT_TRUE(driver->Find("card3") == nullptr);
    EXPECT_TRUE(Log().contains("##LogOnEnableDisable removableCard Disabled"));
    const double snapped = driver->Find("card4")->x();
    driver->Tap("removeButton"); // nothing more to remove: the rest snap again to the same places
    EXPECT_EQ(driver->Find("card4")->x(), snapped);
    // The list keeps its six entries although card3 is no longer shown.
    EXPECT_EQ(layout->tuplePoolRect().size(), 6);
}

TEST_F(DevScreenTest, TheCheatMenuStartsHiddenAndClearsTheDebugFlag)
{
    // Set to true first, so that false afterwards can only come from opening the screen.
    trelm::devtools::showDebugInfo = true;
    Open("cheats");
    driver->Settle(0.1);
    EXPECT_FALSE(trelm::devtools::showDebugInfo);
    EXPECT_TRUE(driver->Shows("\"Debug data: off\""));
    EXPECT_TRUE(driver->Find("cheatCanvas") == nullptr);
    Shot("cheats");
}

} // namespace
} // namespace devtools

/*
 * Checks how a colour mode spreads to the stored choice, the theme events, the listeners and the
 * elements on screen. The choice, which may be SystemDefault, is kept apart from the mode in
 * effect: events and storage go with the choice, announcements with a change of the mode in
 * effect. ColorModeSwitcher is used through static calls and its state outlives a test, so the
 * fixture resets it before and after. The last two tests take ButtonThemeSO, which holds a look
 * for each mode, by itself.
 */
#include "FakeDevice.h"
#include "FakeShell.h"
#include "UiTest.h"

#include "ui/theme/ButtonThemeSO.h"
#include "ui/theme/ColorModeSwitcher.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace {

using trelm::ColorModeSwitcher;
using trelm::EColorMode;

class ColorModeTest : public UiTest {
protected:
    ColorModeTest()
    {
        // The tests start from a dark phone; expectations such as "system_dark" and the return to
        // Dark after signing out rest on this.
        device->isDark = true;
        ColorModeSwitcher::Reset();
        // The listener is added after the reset, so nothing the reset may announce gets into the
        // list.
        ColorModeSwitcher::OnColorModeSwitch.Add(&owner, [this](EColorMode mode) { announced.push_back(mode); });
        shell.personaId = "1000291";
    }
    // The body runs before the members are destroyed, so the switcher is reset while the fakes and
    // the listener's owner still exist.
    ~ColorModeTest() override { ColorModeSwitcher::Reset(); }

    FakeDevice::Handle device = FakeDevice::Install();
    FakeShell shell;
    QObject owner;
    std::vector<EColorMode> announced;
};

TEST_F(ColorModeTest, AChosenModeIsReportedStoredAndAnnouncedOnce)
{
    ColorModeSwitcher::SwitchColorMode(EColorMode::Light);
    ColorModeSwitcher::SwitchColorMode(EColorMode::Light);
    EXPECT_EQ(shell.themeEvents, QStringList{"light"});
    EXPECT_EQ(announced, std::vector{EColorMode::Light});
    // A choice is stored under the persona's id as a number: 0 for light, 1 for dark, 2 for the
    // phone's mode.
    EXPECT_EQ(shell.savedThemes["1000291"], 0);
    EXPECT_FALSE(engine::Theme::Get().IsDark());

    ColorModeSwitcher::SwitchColorMode(EColorMode::Dark);
    ColorModeSwitcher::SwitchColorMode(EColorMode::Dark);
    EXPECT_EQ(shell.themeEvents, (QStringList{"light", "dark"}));
    EXPECT_EQ(announced, (std::vector{EColorMode::Light, EColorMode::Dark}));
    EXPECT_EQ(shell.savedThemes["1000291"], 1);
}

TEST_F(ColorModeTest, ThePhonesModeCountsAsAChangeWhenChosenButLooksTheSame)
{
    ColorModeSwitcher::SwitchColorMode(EColorMode::Dark);
    // The records of the first switch are cleared, so what follows shows the effect of
    // SystemDefault alone.
    announced.clear();
    shell.themeEvents.clear();

    ColorModeSwitcher::SwitchColorMode(EColorMode::SystemDefault);
    // The event names the choice together with the mode it leads to on this phone.
    EXPECT_EQ(shell.themeEvents, QStringList{"system_dark"});
    EXPECT_EQ(shell.savedThemes["1000291"], 2);
    EXPECT_TRUE(announced.empty()); // still dark

    ColorModeSwitcher::SwitchColorMode(EColorMode::SystemDefault);
    EXPECT_EQ(shell.themeEvents.size(), 1);

    // The phone turns light; coming back to the app looks again, and stores nothing.
    shell.savedThemes.clear();
    device->isDark = false;
    ColorModeSwitcher::RefreshSystemTheme();
    EXPECT_EQ(shell.themeEvents, (QStringList{"system_dark", "system_light"}));
    EXPECT_EQ(announced, std::vector{EColorMode::Light});
    EXPECT_TRUE(shell.savedThemes.empty());
}

TEST_F(ColorModeTest, SignInRestoresTheStoredChoiceAndIgnoresANonsenseOne)
{
    // 7 matches no mode, so the choice falls back to the phone's mode, and restoring it sends no
    // event.
    shell.savedThemes["1000291"] = 7;
    ColorModeSwitcher::OnLoginStateChanged(true);
    EXPECT_EQ(ColorModeSwitcher::CurrentTheme(), EColorMode::SystemDefault);
    EXPECT_TRUE(shell.themeEvents.isEmpty());

    shell.savedThemes["1000291"] = 0;
    ColorModeSwitcher::OnLoginStateChanged(true);
    // GetCurrentColorMode gives the mode in effect, whereas CurrentTheme above gives the choice,
    // which can be SystemDefault.
    EXPECT_EQ(ColorModeSwitcher::GetCurrentColorMode(), EColorMode::Light);

    // Signed out, the choice is the phone's again, and nothing is stored for anyone.
    shell.personaId.clear();
    shell.savedThemes.clear();
    // The saved themes were emptied just before, so an entry found afterwards could come only from
    // the sign-out.
    ColorModeSwitcher::OnLoginStateChanged(false);
    EXPECT_EQ(ColorModeSwitcher::GetCurrentColorMode(), EColorMode::Dark);
    EXPECT_TRUE(shell.savedThemes.empty());
}

TEST_F(ColorModeTest, ThemedElementsFollowAndLateOnesStartInTheCurrentMode)
{
    Open("theme/ThemeScene.qml");
    auto* crest = qobject_cast<engine::Picture*>(driver->Find("crest"));
    auto* caption = qobject_cast<engine::Label*>(driver->Find("caption"));
    EXPECT_EQ(crest->Source(), "icons/profile.svg");
    EXPECT_EQ(crest->Tint(), QColor("#f0f4ff"));
    EXPECT_EQ(caption->color(), QColor("#eeeeee"));
    auto* badge = qobject_cast<engine::Picture*>(driver->Find("badge"));
    EXPECT_EQ(badge->Tint(), QColor("#ffd34d"));

    // A hidden caption keeps its dark colour through the switch and takes the light one in the
    // frame after it is shown again.
    caption->setVisible(false);
    ColorModeSwitcher::SwitchColorMode(EColorMode::Light);
    EXPECT_EQ(crest->Source(), "icons/home.svg");
    EXPECT_EQ(crest->Tint(), QColor("#102040"));
    EXPECT_EQ(badge->Tint(), QColor(Qt::transparent)) << "the light material draws the picture untinted, in greys";
    EXPECT_EQ(badge->Saturation(), 0);
    EXPECT_EQ(caption->color(), QColor("#eeeeee"));
    caption->setVisible(true);
    Frame();
    EXPECT_EQ(caption->color(), QColor("#111111"));
}

TEST_F(ColorModeTest, AButtonThemeWithoutALookForTheModeUsesItsFirst)
{
    trelm::ButtonThemeSO theme;
    // A theme with no looks at all gives null, so a caller has to expect it; with one look or
    // more, the first serves for a missing mode.
    EXPECT_EQ(theme.GetSpriteColorModeState(EColorMode::Dark), nullptr);
    auto* light = new trelm::SpriteColorModeState(&theme);
    light->colorMode = int(EColorMode::Light);
    theme.AddLook(light);
    EXPECT_EQ(theme.GetSpriteColorModeState(EColorMode::Dark), light);
}

TEST_F(ColorModeTest, AButtonThemeStartedAfreshHasALightAndADarkLookWithItsTextColours)
{
    trelm::ButtonThemeSO theme;
    theme.Reset();
    // An assertion that ends the test, because the next lines index both entries.
    ASSERT_EQ(theme.SpriteStates().size(), 2);
    const trelm::SpriteColorModeState& light = *theme.SpriteStates()[0];
    const trelm::SpriteColorModeState& dark = *theme.SpriteStates()[1];
    EXPECT_EQ(light.colorMode, int(EColorMode::Light));
    EXPECT_EQ(light.normalTextColor, QColor(255, 255, 255));
    // Disabled text keeps the colour at an alpha of 0x63, which is 99 of 255 or about 39 %.
    EXPECT_EQ(light.disabledTextColor, QColor(255, 255, 255, 0x63));
    EXPECT_EQ(light.highlightedTextColor, light.normalTextColor);
    EXPECT_EQ(dark.colorMode, int(EColorMode::Dark));
    EXPECT_EQ(dark.normalTextColor, QColor(2, 2, 2));
    EXPECT_EQ(dark.disabledTextColor, QColor(0, 0, 0, 0x63));
    EXPECT_EQ(light.colorBlock, trelm::ColorBlock());

    // A look given a block of nothing gets the default one back; a look given colours keeps them.
    trelm::ColorBlock blank{Qt::transparent, Qt::transparent, Qt::transparent, Qt::transparent, Qt::transparent, 0, 0};
    // light and dark refer to these same objects, so the changes made here show through them
    // below.
    theme.SpriteStates()[0]->colorBlock = blank;
    theme.SpriteStates()[1]->colorBlock.normalColor = QColor("#1f5eff");
    // The result tells whether a block was replaced: true for the blank one, then false as nothing
    // is left to replace.
    EXPECT_TRUE(theme.EnsureDefaultColorBlocks());
    EXPECT_EQ(light.colorBlock, trelm::ColorBlock());
    EXPECT_EQ(dark.colorBlock.normalColor, QColor("#1f5eff"));
    EXPECT_FALSE(theme.EnsureDefaultColorBlocks());
}

} // namespace

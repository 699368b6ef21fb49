/*
 * Taps through the settings, the pause popup and the help sheet, then checks what the screen shows
 * and what the systems and the device report. Starting values are stored before the launch, and
 * persistence is tested by relaunching within the same test. Counts come from listeners that are
 * subscribed before the taps they watch.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/Settings/GameSettingsSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/device/Device.h"
#include "platform/local/SystemSheet.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

using testing::ElementsAre;

class SettingsTest : public GameTest {
protected:
    // The presets go in before the launch so that the game starts from them; the settings are left
    // open for the test.
    void OpenAtHome() {
        Preset("CurrentLevel", 5);
        Preset("PreDefinedLevel", 5);
        Game.Launch();
        Game.Tap("Settings");
    }
};

TEST_F(SettingsTest, SwitchesThemeAndLanguageApplyAtOnceAndSurviveARelaunch) {
    OpenAtHome();
    int vibrations = 0;
    // The listener is in place before the tap, so a vibration set off by the switch itself would
    // be counted.
    Device::Get().Vibrated.Subscribe(Owner, [&](int, int) { ++vibrations; });
    Game.Tap("Haptic");
    EXPECT_EQ(vibrations, 0) << "switching it off is already still";
    Game.Tap("Music");
    Game.Tap("Colours");
    EXPECT_TRUE(Game.Shows("Neon")) << "the first colours also turn the game dark";

    Game.Tap("Language");
    Game.Tap("German");
    Game.Tap("Save");
    EXPECT_TRUE(Game.Shows("Einstellungen"));

    Game.Relaunch();
    Game.Tap("Settings");
    EXPECT_TRUE(Game.Shows("Einstellungen") && Game.Shows("Neon"));
    EXPECT_FALSE(Systems().SoundSystem().IsMusicEnabled());
    EXPECT_TRUE(Systems().SoundSystem().IsSoundEnabled());
}

TEST_F(SettingsTest, ClosingTheThemeChooserOverThePausePopupReturnsToTheLevel) {
    Game.Launch();
    Game.UntilBoardReady();
    Game.Tap("Pause");
    Game.Tap("DarkMode");
    EXPECT_TRUE(Game.Shows("Midnight"));
    Game.Tap("GamePause/Theme");
    Game.Tap("LightColored");
    Game.Tap("Continue");
    EXPECT_FALSE(Game.IsOpen(Views::GamePause));
    EXPECT_TRUE(Systems().ThemeSystem().IsColorMode());
    EXPECT_FALSE(Systems().ThemeSystem().IsDarkMode());
    // Solving the board shows that the level takes moves again once both popups are gone.
    Game.Solve();
}

TEST_F(SettingsTest, TheSystemsSheetsAreDarkOrLightWithTheGame) {
    // Closes the sheet again after reading its tint, so the next call can start from the same
    // settings screen. A sheet that is not found gives black instead of a null access.
    const auto sheetSurface = [this] {
        Game.Tap("Support");
        Game.SteadyPointOf("HelpCentre/Close");
        const auto* sheet = dynamic_cast<ui::Panel*>(platform::sheet::Canvas().Find("HelpCentre/Sheet"));
        const Color surface = sheet ? sheet->Tint() : colors::Black;
        Game.Tap("HelpCentre/Close");
        return surface;
    };
    OpenAtHome();
    EXPECT_EQ(sheetSurface(), platform::sheet::LightLook.Surface);
    Game.Tap("DarkMode");
    EXPECT_EQ(sheetSurface(), platform::sheet::DarkLook.Surface);

    Game.Relaunch();
    Game.Tap("Settings");
    EXPECT_EQ(sheetSurface(), platform::sheet::DarkLook.Surface) << "a stored dark theme darkens them from the start";
    Game.Tap("DarkMode");
    EXPECT_EQ(sheetSurface(), platform::sheet::LightLook.Surface);
}

TEST_F(SettingsTest, PrivacyShowsTheConsentFormOrElseThePolicyPage) {
    OpenAtHome();
    std::vector<std::string> links;
    Device::Get().LinkOpened.Subscribe(Owner, [&](const std::string& url) { links.push_back(url); });
    Game.Tap("Privacy");
    Game.Tap("ConsentForm/Refuse");
    // The first tap opened the form and no link. With the services offline, the same tap has to
    // end in the policy link.
    Game.Service("all", "offline");
    Game.Tap("Privacy");
    Game.Until([&] { return !links.empty(); }, "the policy page");
    EXPECT_THAT(links, ElementsAre("https://quivarn.example/privacy"));

    Game.Tap("CopyId");
    EXPECT_EQ(Device::Get().Clipboard(), Game.Get("AttributionAppID").AsString());
}

TEST_F(SettingsTest, TheHiddenButtonNeedsTenTapsInOneVisit) {
    OpenAtHome();
    int requests = 0;
    Systems().GameSettingsSystem().DebugConsoleRequested.Subscribe(Owner, [&] { ++requests; });
    // Two visits of nine taps make eighteen, yet none may ask for the console, so closing has to
    // restart the count. The second visit stays open, which makes the next tap its tenth.
    for (int visit = 0; visit < 2; ++visit) {
        Game.Tap("Close");
        Game.Tap("Settings");
        for (int tap = 0; tap < 9; ++tap) {
            Game.Tap("Version");
        }
    }
    EXPECT_EQ(requests, 0);
    Game.Tap("Version");
    EXPECT_EQ(requests, 1);
}

} // namespace
} // namespace velkit

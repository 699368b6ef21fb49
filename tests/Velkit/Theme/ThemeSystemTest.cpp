/*
 * Checks how the dark and coloured switches combine, whose choice wins between the player and the
 * remote defaults, and whether text can be read in each theme. The tests work on the engine's own
 * theme system and read the result as names, colours or analytics. The last fixture starts the
 * engine with theming switched off.
 */
#include "Velkit/Theme/BGAnimationTheme.h"
#include "Velkit/UI/Widgets/Style.h"
#include "engine/ui/Panel.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

using ThemeSystemTest = ViewTest;

TEST_F(ThemeSystemTest, OnlyTheFirstSwitchToColoursTurnsTheGameDark) {
    // The first switch to colours also turns the game dark. The second only drops the colours, and
    // after a return to Light the third adds colours without going dark again.
    Themes().ColorPaletteToggle();
    EXPECT_EQ(Themes().GetThemeAndColorText(), "DARK / COLORED");
    Themes().ColorPaletteToggle();
    EXPECT_EQ(Themes().GetThemeNameKey(), Key::Game_ThemeName_DarkMono);
    Themes().ApplyThemeToggle(ThemeType::Light);
    Themes().ColorPaletteToggle();
    EXPECT_EQ(Themes().GetThemeNameKey(), Key::Game_ThemeName_LightColored);

    Json event;
    Themes().Populate(AnalyticsEventId::LevelStart, event);
    EXPECT_EQ(event.Dump(), R"({"current_theme":"Light"})");
}

TEST_F(ThemeSystemTest, RemoteDefaultsHoldOnlyUntilThePlayerChooses) {
    const Json darkAndColored = Json::Parse(R"({"DarkModeDefault": true, "ColorModeDefault": true})");
    // The remote defaults take effect here because nothing has been chosen yet. Once Light has
    // been applied by hand, the same payload must not bring the dark mode back.
    Themes().PreInitialize();
    Themes().RemoteSubscriber().OnConfigUpdate(ThemeSystem::RemoteKey, darkAndColored);
    EXPECT_EQ(Themes().GetThemeAndColorText(), "DARK / COLORED");
    Themes().ApplyThemeToggle(ThemeType::Light);
    Themes().RemoteSubscriber().OnConfigUpdate(ThemeSystem::RemoteKey, darkAndColored);
    EXPECT_FALSE(Themes().IsDarkMode());
}

TEST_F(ThemeSystemTest, AStoredThemeThatDoesNotExistGivesTheDefault) {
    // No theme has the number 7. It must be stored before Initialize, which reads it, reports it
    // and falls back to Light.
    DBInt("CurrentTheme").SetValue(7);
    Themes().Initialize();
    EXPECT_EQ(CurrentThemeData().ThemeType, ThemeType::Light);
    EXPECT_TRUE(Logged.Has("stored theme 7"));
}

TEST_F(ThemeSystemTest, TextIsReadableOnEveryGroundOfBothThemes) {
    for (const ThemeType type : EnumValues<ThemeType>()) {
        const ThemeData& theme = Themes().GetThemeProperty(type);
        for (const Role role : EnumValues<Role>()) {
            // Each role needs a colour in both themes; looking up a missing one would throw.
            EXPECT_NO_THROW(theme[role]) << NameOf(role);
        }
        for (const auto textType : {ink::Plain, ink::Quiet, ink::Accent, ink::Good, ink::Bad, ink::Gold}) {
            for (const Role ground : {Role::Background, Role::Card, Role::CardBottom, Role::Inset}) {
                // Six kinds of text on four grounds give 24 pairs per theme, and each must reach a
                // contrast of 4.5. A changed colour can therefore fail here through a pairing
                // other than the one it was picked for.
                EXPECT_GE(ContrastRatio(theme.MainProperties.TextsData.At(textType).TextColor, theme[ground]), 4.5f)
                    << fmt::format("{} on {} in {}", textType, ground, type);
            }
        }
    }
}

class ThemingOffTest : public ViewTest {
protected:
    ThemingOffTest() : ViewTest(WithoutTheming()) {}

    // Handed to the base constructor, so theming is already off when the engine starts.
    static EngineOptions WithoutTheming() {
        EngineOptions options = SimulatedOptions();
        options.AssetOverrides = {{"config/ThemeSystem.json", R"({"IsThemeSystemEnabled": false})"}};
        return options;
    }
};

TEST_F(ThemingOffTest, NothingChangesAndComponentsKeepTheirDefaults) {
    Themes().ApplyTheme(ThemeType::Dark);
    EXPECT_EQ(Themes().GetCurrThemeProperty().ThemeType, ThemeType::Light);
    EXPECT_EQ(Themes().GetActiveTheme(), nullptr);

    // Hidden while the component gets its images and default colour, so that it first becomes
    // active with both set. The panel serves as its own arrow image.
    auto& arrow = ui::AddPanel(*Screen).Hidden();
    auto& background = arrow.Add<BGAnimationTheme>();
    background.ArrowImages = {arrow};
    background.DefaultColor = colors::Black;
    arrow.SetActive(true);
    // With no active theme the component must use its own default colour.
    EXPECT_EQ(arrow.Tint(), colors::Black);
}

} // namespace
} // namespace velkit

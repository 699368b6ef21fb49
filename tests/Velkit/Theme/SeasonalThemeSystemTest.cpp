/*
 * Moves the wall clock around and checks which season the system settles on, when it rolls over,
 * and what art each season brings. With seasons starting on the 15th, the first half of a month
 * belongs to the season of the month before, and many of the dates rest on that. Remote payloads
 * go directly to the system's subscriber, without a fetch.
 */
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/Theme/ThemeSystem.h"

#include "support/ViewTest.h"

namespace velkit {
namespace {

/// Seasons begin on the 15th.
class SeasonalThemeSystemTest : public ViewTest {
protected:
    SeasonalThemeSystemTest() : ViewTest(StartingMidMonth()) {}

    // Static because it runs before the base class is built. The override has to be in the options
    // by then, so that the engine starts with a StartDay of 15.
    static EngineOptions StartingMidMonth() {
        EngineOptions options = SimulatedOptions();
        options.AssetOverrides = {{"config/SeasonalThemeSystem.json", R"({"StartDay": 15})"}};
        return options;
    }

    void StartOn(DateTime now) {
        // The clock comes first, since UpdateSeason works out the season from the current time.
        WallClock::SetUtcNow(now);
        Seasons.UpdateSeason();
    }

    SeasonalThemeSystem& Seasons = Systems().SeasonalThemeSystem();
};

TEST_F(SeasonalThemeSystemTest, RollsOverWhenTheMonthTablesSeasonEnds) {
    // January 10 is before the 15th, so the season that began on December 15 of the previous year
    // still runs.
    StartOn({2027, 1, 10});
    EXPECT_EQ(Seasons.GetStartTime(), DateTime(2026, 12, 15));
    EXPECT_EQ(Seasons.CurrentTheme(), SeasonalThemeType::Christmas);
    EXPECT_EQ(Seasons.GetEndTime({2026, 11, 15}), DateTime(2026, 12, 15));

    // Two seconds before the season ends, a tick must change nothing.
    WallClock::SetUtcNow({2027, 1, 14, 23, 59, 58});
    Seasons.Tick();
    EXPECT_EQ(Seasons.CurrentTheme(), SeasonalThemeType::Christmas);

    // Whoever hears the roll-over tick first must already get a whole month.
    WallClock::SetUtcNow({2027, 1, 15});
    EXPECT_EQ(Seasons.GetEndTime(Seasons.GetStartTime()), DateTime(2027, 2, 15));
    Seasons.Tick();
    EXPECT_EQ(Seasons.GetCurrentThemeProperty().ThemeType, SeasonalThemeType::Default);
    EXPECT_EQ(DBLong("SeasonStartTime").GetValue(), DateTime(2027, 1, 15).EpochSeconds());
}

TEST_F(SeasonalThemeSystemTest, EveryMonthHasADecorationWhateverMonthWasStored) {
    for (int month = 1; month <= 12; ++month) {
        // No month has the number 40. Stored months count from 0, so the expected value is one
        // less than the calendar month; day 20 is past the 15th, which keeps each season in its
        // own month.
        DBInt("SeasonCurrentMonth").SetValue(40);
        WallClock::SetUtcNow({2027, month, 20});
        Seasons.PreInitialize();
        EXPECT_EQ(DBInt("SeasonCurrentMonth").GetValue(), month - 1);
        const auto& popup = Seasons.GetCurrentThemeProperty().MainProperties.BasePopUpSeasonalThemeConfigs;
        EXPECT_TRUE(Sprite::Exists(popup.TopDecoration)) << month;
    }
}

TEST_F(SeasonalThemeSystemTest, EverySeasonsPassHasItsLandscapeByDayAndByNight) {
    const ThemeData& dark = Systems().ThemeSystem().GetThemeProperty(ThemeType::Dark);
    for (const SeasonalThemeType season : EnumValues<SeasonalThemeType>()) {
        if (season == SeasonalThemeType::None) {
            continue;
        }
        const BattlePassSeasonalThemeConfigs day(season);
        const BattlePassSeasonalThemeConfigs night = day.AtNight(dark);
        EXPECT_TRUE(Sprite::Exists(day.TopScene.Name())) << NameOf(season);
        EXPECT_TRUE(Sprite::Exists(night.TopScene.Name())) << NameOf(season);
        // Different names prove that the night version has a landscape of its own and doesn't just
        // repeat the day's.
        EXPECT_NE(night.TopScene.Name(), day.TopScene.Name()) << NameOf(season);
        EXPECT_EQ(night.CardBgColor, dark[Role::Card]) << "a white card would glare on the dark tracks";
    }
}

TEST_F(SeasonalThemeSystemTest, ARemoteSeasonHoldsOnlyInItsOwnMonth) {
    struct Case {
        int Today;
        std::int64_t Start;
        const char* Name;
        bool IsEnabled;
        SeasonalThemeType Expected;
        const char* Line;
    };
    const std::int64_t aMarch = DateTime(2020, 3, 1).EpochSeconds();
    // Only the month of the start time counts, so March 2020 fits a day in March 2027, and names
    // ignore case. March 10 still belongs to February's season, so Easter is refused and Valentine
    // stays. A wrong month, an unknown name and bad timestamps leave Spring in place, the
    // timestamps with their own log lines. A payload that disables the theme gives Default.
    const Case cases[] = {
        {20, aMarch, "eASTER", true, SeasonalThemeType::Easter, "Seasonal Theme System: "},
        {10, aMarch, "Easter", true, SeasonalThemeType::Valentine, "Season inactive"},
        {20, DateTime(2027, 4, 1).EpochSeconds(), "Easter", true, SeasonalThemeType::Spring, "Season inactive"},
        {20, aMarch, "Monsoon", true, SeasonalThemeType::Spring, "Season inactive"},
        {20, 0, "Easter", true, SeasonalThemeType::Spring, "Invalid season timestamp"},
        {20, INT64_MAX, "Easter", true, SeasonalThemeType::Spring, "Invalid epoch timestamp"},
        {20, aMarch, "Easter", false, SeasonalThemeType::Default, "Seasonal Theme System: "},
    };
    for (const Case& each : cases) {
        StartOn({2027, 3, each.Today});
        // Cleared after the season update, so the expected line must come from the payload below.
        Logged.Clear();
        Json payload;
        payload["SeasonStartEpochTime"] = each.Start;
        payload["SeasonalThemeType"] = each.Name;
        payload["IsSeasonalThemeEnabled"] = each.IsEnabled;
        Seasons.RemoteSubscriber().OnConfigUpdate("SeasonalTheme_System", payload);
        EXPECT_EQ(Seasons.CurrentTheme(), each.Expected) << payload.Dump();
        EXPECT_TRUE(Logged.Has(each.Line)) << payload.Dump();
    }
}

} // namespace
} // namespace velkit

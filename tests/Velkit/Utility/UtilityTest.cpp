/*
 * Checks the general helpers for time texts, parsing, enum mapping, sequences, dictionaries and
 * curves. Most tests feed literal values and compare exact results, with tables of cases placed at
 * the points where the output changes form. The tests for the current time set the wall clock
 * themselves, so their results do not depend on when they run.
 */
#include "Velkit/Utility/Utility.h"

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Localization/LocalizedTable.h"
#include "Velkit/Powerups/PowerupTypes.h"
#include "Velkit/Rewards/RewardType.h"
#include "Velkit/Utility/Collections.h"
#include "Velkit/Utility/Geometry.h"
#include "Velkit/Utility/TimeUtility.h"
#include "engine/core/Format.h"
#include "engine/text/Markup.h"
#include "support/EngineTest.h"

namespace velkit {
namespace {

using UtilityTest = EngineTest;
using Texts = OrderedMap<std::string, std::string>;

TEST_F(UtilityTest, CountdownsChangeUnitsAtTheirThresholdsAndSpeakEachLanguage) {
    LocalizedTable japanese(Language::Japanese);
    struct Case {
        std::int64_t Seconds;
        const char* English;
        const char* Japanese;
    };
    // Days start at 25 hours, not 24: 89999 seconds still reads 24h 59m, and 90000 becomes 1d 1h.
    // Zero and negative input both give 00s.
    const Case cases[] = {
        {0, "00s", "00秒"},
        {-5, "00s", "00秒"},
        {59, "59s", "59秒"},
        {60, "01m 00s", "01分00秒"},
        {3599, "59m 59s", "59分59秒"},
        {3600, "01h 00m", "01時間00分"},
        {89999, "24h 59m", "24時間59分"},
        {90000, "1d 1h", "1日1時間"},
        // Past what 32 bits can count.
        {3'000'000'000, "34722d 5h", "34722日5時間"},
    };
    for (const auto& [seconds, english, inJapanese] : cases) {
        const TextData countdown = Utility::GetTimeInDaysFormat(seconds);
        EXPECT_EQ(countdown.Text, english) << seconds;
        // The result also carries a key and arguments, so another language can format the same
        // countdown from its own table.
        EXPECT_EQ(FormatWith(*japanese.Find(countdown.Key), countdown.Args), inJapanese) << seconds;
    }
    // The top unit does not wrap: 3725 is 62 minutes 5 seconds, and 363725 is 101 hours, 2 minutes
    // and 5 seconds.
    EXPECT_EQ(Utility::ConvertToTimeFormat(3725), "62:05");
    EXPECT_EQ(Utility::ConvertToHoursFormat(363725), "101:02:05");
}

TEST_F(UtilityTest, RemainingTimesInEachWording) {
    struct Case {
        int Seconds;
        const char* Long;
        const char* Short;
        const char* Minimal;
        const char* Worded;
    };
    // The long form drops units that are zero, except the seconds: 86703 is 1 day, 0 hours, 5
    // minutes and 3 seconds, and reads 1D 5M 3S. The worded form drops zero seconds too, so 0
    // gives an empty string.
    const Case cases[] = {
        {0, "0S", "0S", "now", ""},
        {-3725, "-5S", "-5S", "now", ""},
        {61, "1M 1S", "1M 1S", "1 min ago", "1 min 1 sec"},
        {3725, "1H 2M 5S", "1H 2M", "1 hrs ago", "1 hr 2 mins 5 secs"},
        {86703, "1D 5M 3S", "1D", "1 day ago", "1 day 5 mins 3 secs"},
        {138240, "1D 14H 24M 0S", "1D 14H", "2 day ago", "1 day 14 hrs 24 mins"},
        {172800, "2D 0S", "2D", "2 days ago", "2 days"},
    };
    for (const Case& expected : cases) {
        const TimeSpan span = TimeUtility::ToTimeSpan(expected.Seconds);
        EXPECT_EQ(StripTags(TimeUtility::ToString(span)), expected.Long);
        EXPECT_EQ(StripTags(TimeUtility::ToShortString(span)), expected.Short);
        EXPECT_EQ(TimeUtility::ToMinimalString(span, " ago"), expected.Minimal);
        EXPECT_EQ(TimeUtility::ToStandardFormat(span), expected.Worded);
    }
    EXPECT_EQ(TimeUtility::ToString(TimeSpan::FromSeconds(61)), "1<size=80%>M</size> 1<size=80%>S</size>");
}

TEST_F(UtilityTest, TimeIsLeftUntilTheVeryMoment) {
    WallClock::SetUtcNow(DateTime::FromEpochMilliseconds(999'750));
    // The clock stands a quarter second before 1000. Whole seconds are cut to 999, while the two
    // checks below keep the fraction.
    EXPECT_EQ(TimeUtility::CurrentEpochTime(), 999);
    EXPECT_TRUE(TimeUtility::IsTimeLeft(1000));
    EXPECT_EQ(TimeUtility::EpochToPassedTimeSpan(1000).TotalSeconds(), -0.25);
    WallClock::SetUtcNow(Utility::FromUnixTime(1000));
    EXPECT_FALSE(TimeUtility::IsTimeLeft(1000));
    // The fraction is cut towards zero: -1.5 becomes -1, where rounding down would give -2.
    EXPECT_EQ(TimeUtility::ToEpoch(DateTime::FromEpochMilliseconds(-1500)), -1);
}

TEST_F(UtilityTest, ReadsDictionariesAndNumbers) {
    const Texts read = Utility::StringToDictionary("b=1;plain;;x=y=z; a=");
    // Only pieces with exactly one '=' are kept, so plain, the empty piece and x=y=z go. A space
    // stays part of the key, a value may be empty, and entries keep their order.
    EXPECT_EQ(read, (Texts{{"b", "1"}, {" a", ""}}));
    EXPECT_EQ(Utility::DictionaryToString(read), "b=1; a=");
    EXPECT_THROW(Utility::StringToDictionary("a=1;a=2"), ArgumentError);

    EXPECT_EQ(Utility::ToInt("12.7"), 12);
    EXPECT_EQ(Utility::ToFloat("-"), 0);
    EXPECT_EQ(Utility::ToVector3("(1:-2.5:3)"), Vec3(1, -2.5f, 3));
    EXPECT_EQ(Utility::TrimBundleVersionString(" 1.2.3\n"), "123");
    // ToInt reads the digits before the point, and here there are none.
    EXPECT_THROW(Utility::ToInt(".5"), FormatError);
    EXPECT_THROW(Utility::ToVector3("1:2"), std::out_of_range);
}

TEST_F(UtilityTest, EveryBoosterAndPowerupHasItsReward) {
    for (const BoosterType booster : EnumValues<BoosterType>()) {
        EXPECT_EQ(NameOf(Utility::ToRewardType(booster)), NameOf(booster));
    }
    for (const PowerupTypes powerup : EnumValues<PowerupTypes>()) {
        EXPECT_EQ(NameOf(Utility::ToRewardType(powerup)), NameOf(powerup));
    }
    EXPECT_THROW(Utility::ToRewardType(static_cast<BoosterType>(99)), InvalidOperationError);
}

TEST_F(UtilityTest, ARandomValueAvoidsTheExcluded) {
    // The upper bound is exclusive: of 3, 4, 5 and 6 only 5 remains. In the next call 3 is the
    // only candidate and it is excluded, hence the exception.
    EXPECT_EQ(Utility::GetRandomValueExceptArray(3, 7, {3, 4, 6}), 5);
    EXPECT_THROW(Utility::GetRandomValueExceptArray(3, 4, {3}), std::out_of_range);
}

TEST_F(UtilityTest, SequenceOperationsStopEarlyAndReportWhatIsMissing) {
    const std::vector numbers{3, 8, 5, 6};
    int asked = 0;
    const auto isEven = [&](int n) { return ++asked, n % 2 == 0; };
    const auto isHuge = [](int n) { return n > 99; };
    EXPECT_EQ(Utility::FirstWithForLoop(numbers, isEven), 8);
    // The search stops at 8, the second element.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Utility::WhereWithForLoop(numbers, isEven), (std::vector{8, 6}));
    EXPECT_EQ(Utility::SelectWithForLoop(numbers, isEven), (std::vector{false, true, false, true}));
    EXPECT_EQ(Utility::FirstOrDefaultWithForLoop(numbers, isHuge), 0);
    EXPECT_THROW(Utility::FirstWithForLoop(numbers, isHuge), InvalidOperationError);
    EXPECT_THROW(Utility::AnyWithForLoop(numbers, std::function<bool(int)>()), ArgumentError);
    EXPECT_THROW(Utility::ElementAtWithForLoop(numbers, 4), std::out_of_range);
    // The int sum wraps: 4 * (2^31 - 1) is 2^33 - 4, which leaves -4 in 32 bits.
    EXPECT_EQ(Utility::SumWithForLoop(numbers, [](int) { return INT_MAX; }), -4);
    EXPECT_EQ(Utility::SumWithForLoop(numbers, [](int n) { return n * 0.25f; }), 5.5f);

    auto sorted = Utility::ToListWithForLoop(numbers);
    Utility::OrderBy(sorted, [](int n) { return n % 2; });
    // Equal keys keep their order, 8 before 6 and 3 before 5, so the sort has to be stable.
    EXPECT_EQ(sorted, (std::vector{8, 6, 3, 5}));
}

TEST_F(UtilityTest, ABracketRowAppliesUpToTheNextStartAndTheLastWrapsAround) {
    const std::vector<std::pair<int, char>> table{{2, 'a'}, {5, 'b'}, {9, 'c'}};
    // A value below the first start, such as 0 under 2, gets the last row, as if the table were a
    // circle. 4 still belongs to the row that starts at 2.
    for (const auto& [value, row] : {std::pair{0, 'c'}, {2, 'a'}, {4, 'a'}, {5, 'b'}, {8, 'b'}, {9, 'c'}, {99, 'c'}}) {
        EXPECT_EQ(Utility::BracketRow(table, &std::pair<int, char>::first, value).second, row) << value;
    }
    EXPECT_THROW(Utility::BracketRow(std::vector<std::pair<int, char>>(), &std::pair<int, char>::first, 1),
                 InvalidOperationError);
}

TEST_F(UtilityTest, MergingDictionariesNeverOverwrites) {
    Texts source{{"a", "mine"}};
    Utility::AddDictionaryElementInDictionary(source, Texts{{"b", "new"}, {"a", "theirs"}});
    EXPECT_EQ(Utility::DictionaryValuesToArray(source), (std::vector<std::string>{"mine", "new"}));
    EXPECT_EQ(Utility::GetValue(source, "c"), "");
}

TEST_F(UtilityTest, ATrajectoryHasTwentyPointsAndStopsShortOfItsEnd) {
    const auto points = Utility::CalculateTrajectoryPoints({0, 0, 0}, {0, 8, 0}, {8, 0, 0}, {8, 0, 8});
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points[0], Vec3(0));
    // Point i lies at i / 20, so the last is at 0.95. The third argument is the end and the fourth
    // the second control point: at 0.5, x is 0.375 * 8 + 0.125 * 8 = 4 and z is 0.375 * 8 = 3.
    EXPECT_EQ(points[10], Vec3(4, 3, 3));
    // The curve runs between the two inner points: (9 * 1 + 9 * 3 - 0 - 12) / 16 = 1.5.
    EXPECT_EQ(CatmullRomSpline::GetPoint(Vec3(0), Vec3(1), Vec3(3), Vec3(12), 0.5f), Vec3(1.5f));
    // Here the middle argument is the control point: 0.5 * 8 + 0.25 * 4 = 5.
    EXPECT_EQ(BezierCurves::CalculateQuadraticBezierPoint(Vec3(0), Vec3(8), Vec3(4), 0.5f), Vec3(5));
}

} // namespace
} // namespace velkit

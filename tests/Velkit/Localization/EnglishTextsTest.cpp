/*
 * Compares the game's English wording, letter for letter, with what the localization system
 * returns for labels, countdowns and lengths of time. Each case goes through Read, which looks up
 * the key and fills in the arguments with an empty fallback, so a missing text shows up as a
 * mismatch.
 */
#include "Velkit/Localization/Durations.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Utility/Utility.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

class EnglishTextsTest : public ViewTest {
protected:
    EnglishTextsTest() { _english.LoadLanguage(Language::English); }

    std::string Read(const TextData& text) { return _english.GetText(text.Key, "", text.Args); }

private:
    // A system of its own with just the English table, independent of the one the game runs with.
    LocalizationSystem _english{{LocalizedTable(Language::English)}, Language::English};
};

TEST_F(EnglishTextsTest, LabelsReadAsTheGameWordsThem) {
    const std::pair<TextData, const char*> cases[] = {
        {{Key::Common_Lvl, {12}}, "LVL 12"},
        {{Key::Game_PreLevelPowerup_UnlockLevel, {5}}, "LVL - 5"},
        {{Key::Game_Booster_UnlockLevel, {5}}, "LVL5"},
        {{Key::Game_Reward_NoAds}, "NO ADS"},
        {{Key::Common_Completed}, "COMPLETED"},
        {{Key::Common_Finished}, "Finished"},
        {{Key::Common_Full}, "Full"},
        {{Key::Game_StreakInfoView_ZapCount, {3}}, "3 Zap"},
        // Halves round away from zero.
        {{Key::WorldMeta_Progress, {12.5f}}, "13%"},
        {{Key::WorldMeta_Progress, {62.5f}}, "63%"},
        {{Key::WorldMeta_Progress, {0.0f}}, "0%"},
        {{Key::WorldMeta_Progress, {100.0f}}, "100%"},
        {{Key::LevelComplete_Affirmation1}, "Nice Job!"},
        {{Key::LevelComplete_Affirmation12}, "Excellent!"},
    };
    for (const auto& [text, english] : cases) {
        // The key's name goes into the message, because the text alone would not tell which entry
        // failed.
        EXPECT_EQ(Read(text), english) << NameOf(text.Key);
    }
}

TEST_F(EnglishTextsTest, CountdownsAndLengthsOfTimeReadInTheKitsFormats) {
    // The two largest units are shown and the rest is cut off, not rounded. Hours run on past 24:
    // 89999 seconds is 24h 59m 59s, and days begin only at 25 hours, which is 90000 seconds.
    const std::pair<std::int64_t, const char*> countdowns[] = {
        {0, "00s"},
        {-5, "00s"},
        {7, "07s"},
        {59, "59s"},
        {60, "01m 00s"},
        {3599, "59m 59s"},
        {3600, "01h 00m"},
        {89999, "24h 59m"},
        {90000, "1d 1h"},
        // Past what 32 bits can count.
        {3'000'000'000, "34722d 5h"},
    };
    for (const auto& [seconds, english] : countdowns) {
        EXPECT_EQ(Read(Utility::GetTimeInDaysFormat(seconds)), english) << seconds;
    }
    // The unit is singular for one hour only, and a remainder of zero minutes is left out.
    const std::pair<int, const char*> lengths[] = {
        {45, "45m"}, {60, "1hr"}, {90, "1hr 30m"}, {120, "2hrs"}, {125, "2hrs 5m"},
    };
    for (const auto& [minutes, english] : lengths) {
        EXPECT_EQ(Read(MinutesText(minutes)), english) << minutes;
    }
}

} // namespace
} // namespace velkit

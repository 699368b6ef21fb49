/*
 * Checks the pure rules that decide whether a saved state is fetched, pushed or left alone, when a
 * save is due, and when it must be a full one. Each test passes settings and numbers straight to a
 * static function and compares the answer, so no engine or clock is needed.
 */
#include "Velkit/StateSaving/SyncRules.h"

#include <gtest/gtest.h>

using namespace velkit;

namespace {

TEST(SyncRulesTest, OneFlagDecidesAndOtherwiseTheLevel) {
    using enum SyncStatus;
    // A single flag beats the level, even 99 against 30. Two flags cancel out, so 35 against 30
    // fetches. Only true and the integer 1 count as set: "true" and 1.0 leave the levels to
    // decide. A level that is absent, a string or too big for an int leads to a save. With
    // -2147483648 a plain int subtraction from 30 would overflow.
    const std::tuple<const char*, int, SyncStatus> cases[] = {
        {R"({"Level": 1, "ForceSync": 1, "ForcePush": 0})", 30, ForceSync},
        {R"({"Level": 99, "ForcePush": true})", 30, ForcePush},
        {R"({"Level": 35, "ForceSync": true, "ForcePush": 1})", 30, FetchState},
        {R"({"Level": 30, "ForceSync": "true"})", 30, AllSet},
        {R"({"Level": 30, "ForceSync": 1.0})", 31, SaveState},
        {R"({"Level": 10})", 15, AllSet},
        {R"({})", 0, SaveState},
        {R"({"Level": "35"})", 30, SaveState},
        {R"({"Level": 5000000000})", 30, SaveState},
        {R"({"Level": -2147483648})", 30, SaveState},
    };
    for (const auto& [document, localLevel, expected] : cases) {
        EXPECT_EQ(SyncRules::GetSyncStatus({}, Json::Parse(document), "Level", localLevel), expected) << document;
    }
}

TEST(SyncRulesTest, TheSaveWindowFollowsAGridFromTheStartLevel) {
    // Period, last saved level, current level.
    const std::tuple<int, int, int, bool> cases[] = {
        {1, 24, 25, true},  {1, 25, 25, false}, {1, 0, 19, false},
        {5, 27, 29, false}, {5, 27, 30, true},  {0, 27, 27, true},
    };
    for (const auto& [period, last, current, expected] : cases) {
        EXPECT_EQ(SyncRules::IsInSaveWindow({.SaveAfterEveryLevel = period}, current, last), expected)
            << period << " " << last << " " << current;
    }
}

TEST(SyncRulesTest, AFullSaveIsDueByLevelOrByAge) {
    StateSavingRemoteData settings{.IsFullSaveEnabled = true};
    // The arguments after the settings are the level, the present time and the last full save.
    // Level 40 is due by level with an age of 0; level 41 is due only by age, one second past six
    // hours.
    EXPECT_TRUE(SyncRules::IsFullSaveRequired(settings, 40, 100, 100));
    EXPECT_FALSE(SyncRules::IsFullSaveRequired(settings, 41, 6 * 3600, 0));
    EXPECT_TRUE(SyncRules::IsFullSaveRequired(settings, 41, 6 * 3600 + 1, 0));
    settings.FullSaveAfterLevels = 0;
    EXPECT_FALSE(SyncRules::IsFullSaveRequired(settings, 40, 100, 100));
    EXPECT_FALSE(SyncRules::IsFullSaveRequired({}, 40, 100'000, 0));
}

} // namespace

/*
 * Launches a fresh install in the year 2100 and checks the saved start of the ads to within a
 * minute. That time, 4102444800 seconds, is beyond a signed 32-bit number's 2147483647.
 */
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace {

using PrivacyPolicyUpdateManagerTest = GameTest;

TEST_F(PrivacyPolicyUpdateManagerTest, AFreshInstallRemembersWhenTheAdsStartedAlsoPast2038) {
    constexpr const char* AdStart = "tq_MediationSdkInitialized";
    const engine::DateTime installed(2100, 1, 1);
    Game.SetClock(installed);
    Game.Launch();
    Game.Until([&] { return engine::Preferences().HasKey(AdStart); }, "the ads' start");
    EXPECT_NEAR(static_cast<double>(engine::Preferences().GetLong(AdStart)),
                static_cast<double>(installed.EpochSeconds()), 60);
}

} // namespace

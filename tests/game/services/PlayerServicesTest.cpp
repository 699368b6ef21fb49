/*
 * Plays through the settings screen by tapping named controls, then reads the outcome from the
 * local platform services: scheduled notifications, the store's review sheet, the help desk and
 * opened links. Saved values and configuration are put in place before a launch or relaunch, while
 * service modes such as "failing" are switched while the game runs. The clock and the engine's
 * paused state are moved by hand, so leaving the game and counting days need no real waiting.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/InAppReview/InAppReviewSystem.h"
#include "Velkit/Localization/Language.h"
#include "Velkit/Notifications/NotificationSystem.h"
#include "Velkit/Support/PlayerFacts.h"
#include "engine/device/Device.h"
#include "platform/IHelpDesk.h"
#include "platform/INotifications.h"
#include "platform/local/ServiceSettings.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

class PlayerServicesTest : public GameTest {
protected:
    PlayerServicesTest() {
        // Both level values are 5, the same as the MinimumLevelToShow that the review test
        // configures, so that test stands exactly on the threshold.
        Preset("CurrentLevel", 5);
        Preset("PreDefinedLevel", 5);
    }

    void UntilRemindersAllowed() {
        Game.Until([] { return Systems().NotificationSystem().NotificationStatus(); }, "the reminders to be allowed");
    }

    // Pausing stands for leaving the game, and the count is read straight after it. The engine
    // stays in the state that was set, so a test that goes on tapping first calls this with false.
    static std::size_t RemindersAfter(bool isPaused) {
        Engine::Current().SetPaused(isPaused);
        return platform::Service<platform::INotifications>().Notifications().size();
    }
};

TEST_F(PlayerServicesTest, RemindersAreScheduledOnLeavingOnlyOnceAllowedEvenAfterARefusal) {
    Game.Launch();
    Game.Tap("Settings");
    Game.Tap("Notifications");
    Game.Tap("NotificationPermission/Close");
    // Closing the permission popup counts as a refusal, so leaving schedules nothing.
    EXPECT_EQ(RemindersAfter(true), 0u);
    RemindersAfter(false);

    // After a refusal the same button leads to NotificationSettings instead of the first
    // permission popup.
    Game.Tap("Notifications");
    Game.Tap("NotificationSettings/Allow");
    UntilRemindersAllowed();
    EXPECT_EQ(RemindersAfter(true), 3u);
    // Coming back withdraws the three reminders that leaving had scheduled.
    EXPECT_EQ(RemindersAfter(false), 0u);

    // With reminders allowed, a tap on the same button turns them off, so the next pause schedules
    // none.
    Game.Tap("Notifications");
    EXPECT_EQ(RemindersAfter(true), 0u);
}

TEST_F(PlayerServicesTest, RemindersSpeakThePlayersLanguage) {
    Preset("CurrentLanguage", static_cast<int>(Language::German));
    Game.Launch();
    Game.Tap("Settings");
    Game.Tap("Notifications");
    Game.Tap("NotificationPermission/Allow");
    UntilRemindersAllowed();
    RemindersAfter(true);
    // Kept in one local list, because the iterator found below is compared with the end of that
    // same list.
    const auto reminders = platform::Service<platform::INotifications>().Notifications();
    const auto weekLater = std::ranges::find(reminders, 3, &platform::Notification::Id);
    ASSERT_NE(weekLater, reminders.end());
    EXPECT_EQ(weekLater->Title, "Schon eine Woche her");
    EXPECT_EQ(weekLater->Text, "Mach genau da weiter, wo du aufgehört hast.");
}

TEST_F(PlayerServicesTest, TheReviewIsAskedForUntilOneFlowHasRun) {
    Game.Configure("InAppReviewSystem", R"({"MinimumLevelToShow": 5})");
    Game.Launch();
    // Requests a review and reports whether the sheet appeared. A false result means that the half
    // second ran out, so each refusal costs that whole wait.
    const auto isAsked = [this] {
        Systems().InAppReviewSystem().CheckForInAppReview();
        // Long enough for a working store's sheet to have opened.
        return Game.TryUntil([this] { return Game.IsShown("StoreReview"); }, 0.5f);
    };
    // A failing store shows no sheet and does not use up the request: the next check, with the
    // store online, still opens it.
    Game.Service("review", "failing");
    EXPECT_FALSE(isAsked());
    Game.Service("review", "online");
    EXPECT_TRUE(isAsked());
    Game.Tap("Star5");
    Game.Step(2);
    Game.Relaunch();
    EXPECT_FALSE(isAsked());
}

TEST_F(PlayerServicesTest, SupportOpensTheHelpCentreOrTheMailOrIsHidden) {
    Game.Launch();
    platform::ServiceSettings::Set("helpdesk", "unread", 37);
    Game.Tap("Settings");
    // Looks for exactly one text that reads "37", the unread number given to the help desk above.
    Game.Until([this] { return std::ranges::count(Game.Texts(), "37") == 1; }, "the unread badge");
    Game.Tap("Support");
    Game.Tap("HelpCentre/Close");

    Game.Remote("Support_System", R"({"CurrentSupportType": "email"})");
    Game.Relaunch();
    std::string link;
    Device::Get().LinkOpened.Subscribe(Owner, [&](const std::string& url) { link = url; });
    Game.Tap("Settings");
    Game.Tap("Support");
    // Colon and spaces must arrive percent-encoded in the subject. Only the start is compared,
    // which leaves the contents of the body open.
    EXPECT_THAT(link,
                testing::StartsWith("mailto:support@quivarn.example?subject=Quivarn%3A%20Support%20Request&body="));

    Game.Configure("SupportSystem", R"({"CustomerSupports": ["HelpDesk"]})");
    Game.Relaunch();
    Game.Tap("Settings");
    // Shows that the settings screen did open, so that the missing Support button cannot be
    // mistaken for a screen that never came.
    EXPECT_TRUE(Game.IsOpen(Views::GameSettings));
    EXPECT_FALSE(Game.IsShown("Support"));
}

TEST_F(PlayerServicesTest, TheLetterIsHeadedWithTheProductsOwnName) {
    Game.Configure("SupportSystem", R"({"SupportType": "Email"})");
    Game.Configure("BuildRuntimeInfoSettings", R"({"ProductName": "Pebble"})");
    Game.Launch();
    std::string link;
    Device::Get().LinkOpened.Subscribe(Owner, [&](const std::string& url) { link = url; });
    Game.Tap("Settings");
    Game.Tap("Support");
    EXPECT_THAT(link, testing::StartsWith("mailto:support@quivarn.example?subject=Pebble%3A%20Support%20Request&"));
}

TEST_F(PlayerServicesTest, TheAgentsFactsCountFromTheLastGrantedPurchaseAndAnAnswerWithoutACountClearsTheBadge) {
    // The purchase of today is still waiting for its reward, and may yet fail.
    Preset("InAppRecords", R"({"Records": [
        {"TransactionID": "1", "SkuId": "quivarn.coins_500", "Status": "RewardClaimed", "Time": "2026-05-01T09:00:00Z"},
        {"TransactionID": "2", "SkuId": "quivarn.coins_500", "Status": "IAPCallbackReceived", "Time": "2026-06-10T08:00:00Z"}]})");
    // Exactly 40 days after the claimed purchase of 1 May at 9:00: 31 days to 1 June and 9 more.
    // Counting the purchase that is only an hour old would give 0.
    Game.SetClock(DateTime(2026, 6, 10, 9));
    Game.Launch();
    platform::ServiceSettings::Set("helpdesk", "unread", 37);
    EXPECT_EQ(PlayerFacts::Metadata().At("days_since_last_iap").AsString(), "40");

    Game.Tap("Settings");
    Game.Until([this] { return std::ranges::count(Game.Texts(), "37") == 1; }, "the unread badge");
    // The event carries no members at all, so it holds no count; the badge must then vanish
    // instead of keeping the old 37.
    platform::Service<platform::IHelpDesk>().OnEvent.Fire("receivedUnreadMessageCount", Json::Members{});
    Game.Step(2);
    EXPECT_EQ(std::ranges::count(Game.Texts(), "37"), 0);
}

} // namespace
} // namespace velkit

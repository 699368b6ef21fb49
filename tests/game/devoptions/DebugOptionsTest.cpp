/*
 * Works the console's options in a running game and checks what they change: live configurations,
 * saved values, ads, the level being played and the saved state. A test sets its configuration
 * first, then launches, then opens the console through the settings panel at home or the pause
 * panel in a level. Some options close the console and leave that panel open, so OpenConsole with
 * an empty name brings it back. Where it matters whether a change lasts, the game is relaunched
 * and the value read again.
 */
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/devoptions/DevOptionsTest.h"
#include "platform/local/SystemSheet.h"

namespace velkit {
namespace {

// Holds only if the flag has the wanted value for payers and non-payers alike, so an option that
// changed just one of the two groups fails. The flag is chosen by member pointer, for example
// &AdConfigs::CanShowBannerAd.
bool AllAdConfigs(bool AdConfigs::*rule, bool isOn) {
    return Configs::RemoteAppConfigs().NonPayersAdConfigs.*rule == isOn &&
           Configs::RemoteAppConfigs().PayersAdConfigs.*rule == isOn;
}

// Throws std::bad_cast unless the running level has this mode, so a test for a timed or a moves
// level must configure LevelType before it launches.
template <class Mode> Mode& LevelMode() {
    return dynamic_cast<Mode&>(Systems().LevelSystem().LevelMode());
}

// Seven taps are made and the panel is closed. If they still counted, the console would open on
// the third tap of the next ten, and OpenConsole asserts before each tap that it is still closed.
// The device is not on the allow-list, so opening needs no access.
TEST_F(DevOptionsTest, TheTenthTapOnTheVersionOpensTheConsoleOnAnyDevice) {
    LaunchAllowed(false);
    Game.Tap("Settings");
    for (int tap = 0; tap < 7; ++tap) {
        Game.Tap("Version");
    }
    Game.Tap("GameSettings/Close");
    Game.UntilClosed(Views::GameSettings);
    // The count begins again whenever the panel is shown.
    OpenConsole("Settings");
    EXPECT_TRUE(Game.Shows("Developer options"));
    EXPECT_TRUE(Game.Shows("4.1.3")) << "the kit's version is listed";
    Game.Tap("DebugConsole/Close");
    EXPECT_FALSE(IsConsoleOpen());
    EXPECT_TRUE(Game.IsOpen(Views::GameSettings));
}

TEST_F(DevOptionsTest, AtHomeOnAnAllowedDeviceEveryOptionActs) {
    LaunchAllowed(true);
    OpenConsole("Settings");

    const int coins = Coins();
    Game.Tap("Add1000Coins");
    EXPECT_EQ(Coins(), coins + 1000);

    // Each flag is switched off before it is switched on, so the second tap has a change to make
    // whatever the flag was at launch.
    for (const auto& [option, rule, isOn] : {
             std::tuple{"DisableBanner", &AdConfigs::CanShowBannerAd, false},
             std::tuple{"EnableBanner", &AdConfigs::CanShowBannerAd, true},
             std::tuple{"DisableInters", &AdConfigs::CanShowInterstitialAds, false},
             std::tuple{"EnableInters", &AdConfigs::CanShowInterstitialAds, true},
         }) {
        Game.Tap(option);
        EXPECT_TRUE(AllAdConfigs(rule, isOn)) << option;
    }

    Game.Tap("EnableTestIAPEvents");
    EXPECT_TRUE(Systems().AnalyticsSystem().CanLogTestAttributionEvents());

    Enter("TotalStars", "7");
    Game.Tap("ForceUpdateStars");
    EXPECT_EQ(Game.Get("TotalStars").AsInt(), 7);

    // Cohort2 comes first, so the tap on Cohort1 has to change the catalogue back.
    Game.Tap("Cohort2");
    EXPECT_EQ(Systems().LevelSystem().GetCatalogueID(), "catalogue_2");
    Game.Tap("Cohort1");
    EXPECT_EQ(Systems().LevelSystem().GetCatalogueID(), "catalogue_1");

    // A tier's count is read once from the streak system; a write goes to both.
    const int zaps = Systems().StreakSystem().ZapsCountByTier().at(1);
    // Tiers are named from 1 and the table is indexed from 0, so Tier2 is at(1).
    EXPECT_EQ(FieldValue("Tier2ZapsCount"), std::to_string(zaps));
    Game.Tap("Tier2ZapsCountUp");
    EXPECT_EQ(Systems().StreakSystem().ZapsCountByTier().at(1), zaps + 1);

    const float timeOut = Configs::AppConfigs().AppLoadingTimeOut;
    Game.Tap("AppLoadingTimeOutUp");
    EXPECT_EQ(Configs::AppConfigs().AppLoadingTimeOut, timeOut + 1);

    EXPECT_EQ(FieldValue("AttributionIdValue"), Device) << "since access is known";
    Game.Tap("TapToCopy");
    EXPECT_EQ(Device::Get().Clipboard(), Device);

    Game.Tap("PrintCloudDeviceID");
    // The clipboard still holds the device id from TapToCopy, so the first different content is
    // the token. This wait depends on that tap coming before it.
    Game.Until([] { return Device::Get().Clipboard() != Device; }, "the installation token");
    EXPECT_GE(Device::Get().Clipboard().size(), 32);
    EXPECT_FALSE(Logged.Has(Device::Get().Clipboard())) << "the token is a secret";

    // The number is kept within 1 to 3: 0 and -5 become 1, 7 becomes 3, and 2 stays as typed.
    for (const auto& [typed, kept] : {std::pair{"0", "1"}, {"-5", "1"}, {"7", "3"}, {"2", "2"}}) {
        Enter("StarsToAdd", typed);
        EXPECT_EQ(FieldValue("StarsToAdd"), kept) << typed;
    }
}

// The console's row is checked with an id of 32 characters, where the fixture's own has 8.
// LaunchAllowed knows only the fixture's id, so the service settings are written here, before the
// launch.
TEST_F(DevOptionsTest, AFullLengthAttributionIdFitsBesideItsName) {
    const std::string id = "9f3b2c7a41d0e8f65a2b9c4d7e1f0a38";
    // The same id goes on the allow-list, since the field stays empty without access.
    const Json services = Json::Members{{"attribution", Json::Members{{"id", id}}},
                                        {"functions", Json::Members{{"allowList", Json::Array{id}}}}};
    Files::Write(Data.Path() + "/services.json", services.Dump());
    Game.Launch();
    Game.ReachBoard();
    OpenConsole("Pause");
    Game.Step(2);

    auto& value = dynamic_cast<ui::Text&>(*platform::sheet::Canvas().FindDescendant("AttributionIdValue"));
    ASSERT_EQ(value.Content(), id);
    // The name is found by its place as the first child of the row, and the assertion on its
    // content makes sure that the right node is measured.
    auto& name = dynamic_cast<ui::Text&>(*value.Parent()->Children().front());
    ASSERT_EQ(name.Content(), "AttributionId");
    EXPECT_FALSE(name.IsOverflowing());
    EXPECT_FALSE(value.IsOverflowing());
    EXPECT_GE(name.FittedSize(), 52) << "the name keeps its size";
    EXPECT_GE(value.FittedSize(), 36) << "the id can still be read";
}

// Three values are told apart here: the count at launch, which the console keeps, the 5 of the
// remote table, and the 9 typed by hand. The 9 replaces only the first entry, giving 9, 6, 7, and
// after a relaunch the remote 5 is back.
TEST_F(DevOptionsTest, ATiersZapCountIsKeptFromItsFirstReadingUntilTheNextStart) {
    LaunchAllowed(true);
    OpenConsole("Settings");
    // A copy, so that it still holds the launch values after the remote table has replaced them.
    const std::vector<int> table = Systems().StreakSystem().ZapsCountByTier();
    // Gives the console time to read the count before the remote table arrives.
    Game.Step(2);
    Game.Remote("Streak_System", R"({"ZapsCountByTier": [5, 6, 7]})");
    Game.Until([] { return Systems().StreakSystem().ZapsCountByTier().at(0) == 5; }, "the remote table");
    EXPECT_EQ(FieldValue("Tier1ZapsCount"), std::to_string(table.at(0))) << "the kept value";

    Enter("Tier1ZapsCount", "9");
    EXPECT_EQ(FieldValue("Tier1ZapsCount"), "9");
    EXPECT_EQ(Systems().StreakSystem().ZapsCountByTier(), (std::vector{9, 6, 7}));
    Game.Relaunch();
    EXPECT_EQ(Systems().StreakSystem().ZapsCountByTier().at(0), 5) << "the write was live only";
}

TEST_F(DevOptionsTest, OptionsThatCloseTheConsoleDoSoOnceTheyHaveActed) {
    Game.ExpectError("Bidder TestAdsStatus");
    LaunchAllowed(true);
    // Empty until the event is sent, so the assertion below also proves that it was sent.
    std::optional<BannerAdCloseButtonData> offsets;
    EventManager::OnBannerCrossBtnOffsetChanged().AddObserver(
        Owner, [&offsets](const BannerAdCloseButtonData& data) { offsets = data; });

    OpenConsole("Settings");
    Game.Tap("BannerYPosOffsetIOSUp");
    Game.Tap("BannerYPosOffsetAndroidDown");
    Game.Tap("UpdateBannerPosition");
    ASSERT_TRUE(offsets);
    EXPECT_EQ(offsets->BannerYPosOffsetIOS, 110);
    EXPECT_EQ(offsets->BannerYPosOffsetAndroid, 20);
    EXPECT_FALSE(IsConsoleOpen());

    // The settings panel stayed open behind the console, so its version line can be tapped at
    // once. Ten new taps are needed each time.
    OpenConsole("");
    Game.Tap("ToggleBidderTestAds");
    EXPECT_TRUE(Logged.Has("Bidder TestAdsStatus True"));
    EXPECT_FALSE(IsConsoleOpen());

    OpenConsole("");
    const int keys = Game.Get("BattlePassProgress").AsInt();
    Enter("BalloonsToAdd", "4");
    Game.Tap("AddBalloons");
    EXPECT_EQ(Game.Get("BattlePassProgress").AsInt(), keys + 4);
    EXPECT_FALSE(IsConsoleOpen());

    OpenConsole("");
    Game.Tap("OpenMediationDebugger");
    EXPECT_FALSE(IsConsoleOpen());
    EXPECT_TRUE(Game.Shows("Ad mediation"));
    Game.Tap("MediationDebugger/Close");

    OpenConsole("");
    // The field counts levels from 1 while CurrentLevel counts from 0: 12 becomes index 11, and 0
    // would be index -1. After the refusal, the index is still the 5 of the launch.
    Enter("LevelToStart", "0");
    Game.Tap("GoToLevel");
    EXPECT_TRUE(IsConsoleOpen()) << "there is no level 0";
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 5);
    Enter("LevelToStart", "12");
    Enter("StarsToAdd", "2");
    Game.Tap("GoToLevel");
    EXPECT_FALSE(IsConsoleOpen());
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 11);
    Game.Until(Views::SagaMainMenu);
    // A new start shows that the jump was saved and that it unlocked the levels up to that index.
    Game.Relaunch();
    EXPECT_EQ(Systems().LevelSystem().MaxUnlockedLevel(), 11);
}

// The constructor runs before the test body, so the ad settings are in place when the game
// launches.
class DevOptionsAdsTest : public DevOptionsTest {
protected:
    DevOptionsAdsTest() {
        // Banners and interstitials from the first level, and no pause before the first interstitial.
        Game.Configure("RemoteAppConfigs",
                       R"({"NonPayersAdConfigs": {"BannerUnlockingLevel": 0, "InterstitialUnlockingLevel": 0,
            "CanShowInterstitialInFirstSession": true, "FirstInterstitialAdDelay": 0,
            "CanShowAdConsentViewBeforeInter": false, "CanShowAdBreakViewBeforeInter": false}})");
    }
};

TEST_F(DevOptionsAdsTest, TheBannerOptionsShowHideAndPlaceIt) {
    LaunchAllowed(true);
    Game.ReachBoard(); // where the banner has its close button
    OpenConsole("Pause");
    Game.Tap("EnableBanner");
    Game.Tap("ShowBanner");
    // The banner and its close button are both awaited, because the position of the button is what
    // gets measured below.
    Game.Until([this] { return Game.IsShown("HouseBanner") && Game.IsShown("BannerCross"); }, "the banner");

    // Its close button follows the Android offset, this being no iPhone.
    const auto crossHeight = [] { return Node::Root().FindDescendant("BannerCross")->Position().y; };
    Game.Tap("UpdateBannerPosition");
    // The height before any offset was changed. It is not read again in the loop, so the iOS row
    // has to come first: once the Android offset has raised the button, it stays above this
    // height.
    const float height = crossHeight();
    for (const auto& [option, rises] :
         {std::pair{"BannerYPosOffsetIOSUp", false}, {"BannerYPosOffsetAndroidUp", true}}) {
        // UpdateBannerPosition closes the console, so each round has to open it again.
        OpenConsole("");
        Game.Tap(option);
        Game.Tap("UpdateBannerPosition");
        EXPECT_EQ(crossHeight() > height, rises) << option;
    }

    OpenConsole("");
    Game.Tap("HideBanner");
    Game.Step(2);
    EXPECT_FALSE(Game.IsShown("HouseBanner"));
}

TEST_F(DevOptionsAdsTest, ShowInterAndShowRvAskForTheirAds) {
    LaunchAllowed(true);
    OpenConsole("Settings");
    for (const char* option : {"ShowInter", "ShowRv"}) {
        Game.Tap(option);
        // Waits for the close button to accept a tap, not only for the ad to appear. The ad has to
        // be gone before the next one is asked for.
        Game.Until([this] { return Game.CanTap("HouseAd/Close"); }, option);
        Game.Tap("HouseAd/Close");
        Game.Step(2);
    }
    EXPECT_TRUE(IsConsoleOpen());
}

// The options are tried where they must do nothing, first at home and then in a star level, before
// those that fit star mode are used.
TEST_F(DevOptionsTest, LevelOptionsActInTheirModeAndNowhereElse) {
    LaunchAllowed(true);
    OpenConsole("Settings");
    // At home none of them has a level to act on: nothing happens, and the console stays.
    for (const char* option : {"CompleteLevel", "FailLevel", "PlayLevel", "DecreaseTime", "EndLevelTime", "DoMove",
                               "DoWrongMove", "WrongMoveStarted", "WrongMoveCompleted"}) {
        Game.Tap(option);
        EXPECT_TRUE(IsConsoleOpen()) << option;
        // Comparing the whole list of open views also catches an option that opened a result
        // screen or closed the settings.
        EXPECT_EQ(Game.OpenViews(),
                  (std::vector{Views::GameMenu, Views::Market, Views::SagaMainMenu, Views::GameSettings}))
            << option;
    }
    Game.Tap("DebugConsole/Close");
    Game.Tap("GameSettings/Close");

    Game.ReachBoard();
    OpenConsole("Pause");
    // Star mode: the timer and moves options do nothing here.
    Game.Tap("DecreaseTime");
    Game.Tap("DoWrongMove");
    EXPECT_TRUE(IsConsoleOpen());
    Game.Tap("WrongMoveStarted");
    // One star was spent by WrongMoveStarted. Had the DoWrongMove before it acted in this mode,
    // fewer would be left.
    EXPECT_EQ(LevelMode<StarLevelSystem>().StarSystem().RemainingStars(), 2);
    Game.Tap("WrongMoveCompleted");
    EXPECT_FALSE(Game.IsOpen(Views::Revive)) << "stars are left";
    Game.Tap("FailLevel");
    Game.Until(Views::Revive);
    EXPECT_FALSE(IsConsoleOpen());
    EXPECT_TRUE(Game.Shows("Keep playing?")) << "the revive of the developer options";
}

TEST_F(DevOptionsTest, CompleteLevelWinsTheLevelBeingPlayed) {
    LaunchAllowed(true);
    Game.ReachBoard();
    OpenConsole("Pause");
    Game.Tap("CompleteLevel");
    Game.Until(Views::LevelComplete);
    EXPECT_FALSE(IsConsoleOpen());
    // The game was launched at index 5, and winning that level moves it on to 6.
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 6);
}

// Both configurations must be set before the launch, which builds the level in timer mode. The
// clock runs only after PlayLevel.
TEST_F(DevOptionsTest, TimerOptionsRunTheClockOfATimedLevel) {
    Game.Configure("LevelSystem", R"({"LevelType": "BasicTimer"})");
    Game.Configure("MetaSystem", R"({"Meta": "NoMeta"})");
    LaunchAllowed(true);
    Game.ReachBoard();
    auto& timer = LevelMode<BaseTimerLevelSystem>().TimerSystem();
    OpenConsole("Pause");
    Game.Tap("PlayLevel");
    EXPECT_FALSE(IsConsoleOpen());
    Game.Wait(1); // a second of play, for the clock to count
    const float started = timer.TimePassed();
    EXPECT_GT(started, 0.5f) << "the clock runs";

    OpenConsole("Pause");
    Enter("TimeToDecrease", "30");
    Game.Tap("DecreaseTime");
    // The option adds to the time passed: 30 typed gives started + 30. The half second of
    // tolerance covers the play time that goes by while the console is opened.
    EXPECT_NEAR(timer.TimePassed(), started + 30, 0.5);
    EXPECT_FALSE(IsConsoleOpen());

    OpenConsole("Pause");
    Game.Tap("EndLevelTime");
    Game.Until(Views::Revive);
}

// The console stays open after each move, so the second tap needs no reopening. The two taps
// together cost two moves.
TEST_F(DevOptionsTest, MoveOptionsSpendTheMovesOfAMovesLevel) {
    Game.Configure("LevelSystem", R"({"LevelType": "Moves"})");
    Game.Configure("MetaSystem", R"({"Meta": "NoMeta"})");
    LaunchAllowed(true);
    Game.ReachBoard();
    auto& moves = LevelMode<MovesLevelSystem>().MovesSystem();
    const int before = moves.GetMoves();
    OpenConsole("Pause");
    Game.Tap("DoMove");
    Game.Tap("DoWrongMove");
    EXPECT_EQ(moves.GetMoves(), before - 2);
    EXPECT_TRUE(IsConsoleOpen());
}

// The same option is used twice: offline it must leave the saved level alone, online it must
// delete the state and quit.
TEST_F(DevOptionsTest, DeletingTheStateKeepsEverythingOfflineAndErasesForGoodOnline) {
    Game.ExpectError("The service documents is offline");
    LaunchAllowed(true);
    OpenConsole("Settings");
    Game.Service("documents", "offline");
    Game.Tap("DeleteRemoteState");
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_TRUE(Game.IsOpen(Views::GameSettings)) << "only the processing screen was hidden";
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 5);

    Game.Service("documents", "online");
    // The service was offline until now. A deletion is taken only when the client is online again
    // and no sync is running.
    UntilCloudSaveIsIdle();
    Game.Tap("DeleteRemoteState");
    Game.Until([] { return Engine::Current().HasQuit(); }, "the game to quit");
    Game.Relaunch();
    // A copy left on the device or in the cloud could bring back index 5 here.
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 0);
}

// Another view is opened above the processing screen while the deletion is under way. When the
// deletion fails, it has to close its own screen, and not whichever view is on top.
TEST_F(DevOptionsTest, AFailedDeletionHidesItsOwnProcessingScreenWhateverOpenedAboveIt) {
    Game.ExpectError("The service documents is offline");
    LaunchAllowed(true);
    UntilCloudSaveIsIdle();
    OpenConsole("Settings");
    // A slow service keeps the deletion pending long enough to open the popup and then switch the
    // service off.
    Game.Service("documents", "slow");
    Game.Tap("DeleteRemoteState");
    ASSERT_TRUE(Game.IsOpen(Views::ProcessingView));
    Systems().UISystem().ShowView({Views::ThemeSelectionPopupView});
    Game.Service("documents", "offline"); // before the slow answer arrives
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_TRUE(Game.IsOpen(Views::ThemeSelectionPopupView));
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 5);
    EXPECT_FALSE(Engine::Current().HasQuit());
}

// Each round writes index 8 while the game quits. The relaunch must then show 0: 5 would mean that
// nothing was erased, and 8 that the late write reached the preferences. The launch is inside the
// loop because each option erases the state that the next one needs.
TEST_F(DevOptionsTest, WithoutCloudSavingDeletingTheStateAndClearingPrefsEraseTheDevice) {
    Game.Configure("StateSaving", R"({"Settings": {"IsEnabled": false}})");
    for (const char* option : {"DeleteRemoteState", "ClearPrefs"}) {
        LaunchAllowed(true);
        // As a system might, in its last words.
        Engine::Current().Quitting.Subscribe(Owner, [this] { Game.Set("CurrentLevel", 8); });
        OpenConsole("Settings");
        Game.Tap(option);
        Game.Until([] { return Engine::Current().HasQuit(); }, "the game to quit");
        Game.Relaunch();
        EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 0) << option << ": nothing wrote the preferences back";
        Game.Kill();
    }
}

} // namespace
} // namespace velkit

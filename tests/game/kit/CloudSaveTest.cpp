/*
 * Runs a whole game against a local document store and checks how a device's progress and the
 * cloud's copy of it are settled: at start-up, during play, after failures and on deletion. Most
 * tests preset the device's values, start the game, merge a document straight into the store, then
 * step frames until a view, a log line or a stored value shows the outcome. The state given to a
 * service, such as "slow" or "offline", decides whether the fetch is over by the first screen or
 * ends during play, where a restore waits for a tap. The cloud's folder outlives a kill, so
 * changing the data folder acts as changing device.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Sdk/CloudInit.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/local/DocumentFile.h"
#include "platform/local/ServiceSettings.h"
#include "puzzle/config/GridSystem.h"
#include "support/GameTest.h"

#include <limits>
#include <set>
#include <vector>

using namespace velkit;
using platform::DocumentFile;

namespace {

// Serves both as the attribution id set for the game and as the second half of a document's key,
// so what a test merges is what the game fetches.
constexpr const char* PlayerId = "player-1";

/// Stands in the pre-initialiser list, to count the passes over it.
struct CountedGridSystem : puzzle::GridSystem {
    // The base version is not called, so a pass does nothing here but count.
    void PreInitialize() override { ++Passes; }

    int Passes = 0;
};

// Cloud is a member, so its documents last through kills and changes of device within a test,
// while the next test begins with a folder of its own.
class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() {
        Game.Configure("StateSaving", R"({"Settings": {"StartSavingAfterLevel": 1}, "EnableLogs": true})");
        UseDevice(Data);
    }

    /// Moves on to a device that knows the same player and the same cloud.
    void UseDevice(const TempFolder& folder) {
        // The order matters: the old game ends first, then the folder is switched, and an engine
        // made from those options lives to the end of this method so that the two settings land on
        // the new device.
        Game.Kill();
        Game.Options.DataFolder = folder.Path();
        const Engine engine(Game.Options);
        platform::ServiceSettings::Set("attribution", "id", PlayerId);
        platform::ServiceSettings::Set("documents", "folder", Cloud.Path());
    }

    /// Starts a device at one level, with the cloud's "UserState" document as given.
    void Launch(int deviceLevel, const std::string& document) {
        // The presets must be there before Start for the game to load them. The document goes in
        // straight after it and before the first wait, so that the fetch made at start-up finds
        // it.
        Preset("CurrentLevel", deviceLevel);
        Preset("PreDefinedLevel", deviceLevel);
        Game.Start();
        DocumentFile::Get().Merge({{{"UserState", PlayerId}, Json::Parse(document)}});
        bool hasStarted = false;
        Systems().Started.Subscribe(Owner, [&] { hasStarted = true; });
        Game.Until([&] { return hasStarted; });
        // Home or a level, with what opens over it as it starts.
        Game.Until([this] { return !Game.OpenViews().empty(); }, "the first screen");
    }

    /// Leaves a restore of level 3 waiting for the player, on a device at level 1.
    void FindRestoreDuringPlay() {
        // Offline, the store cannot answer the launch, so play begins at level 1. Slow, it lets a
        // later fetch find the document yet keeps that fetch running when the popup comes up.
        // Callers rely on this to tap, delete or fail the service before the fetch has ended.
        Game.Service("documents", "offline");
        Launch(1, AtLevel3);
        Game.Service("documents", "slow");
        Game.Until(Views::SyncStatePopupView);
    }

    void OpenDeletePopup() { Systems().UISystem().ShowView({Views::DeleteStatePopupView}); }

    // Looked up on each call, because a reload makes systems again and a kept reference could
    // outlive its object.
    static StateSavingSystem& CloudSave() { return Systems().StateSavingSystem(); }
    // Reads the store and not the game's own values, so it tells what has reached the cloud. It is
    // empty when the player has no such document.
    static std::optional<Json> Document(std::string name) { return DocumentFile::Get().Read({name, PlayerId}); }
    // Dereferences unchecked, so "UserState" must exist by then, as it does after Launch.
    static int CloudLevel() { return Document("UserState")->At("CurrentLevel").AsInt(); }
    // Asks the running level system rather than the stored value, which shows that a restore has
    // reached the live game.
    static int PlayedLevel() { return Systems().LevelSystem().MaxUnlockedLevel(); }

    // The 777 coins mark the cloud's side: a device that has them took the cloud's values.
    const std::string AtLevel3 = R"({"CurrentLevel": 3, "PreDefinedLevel": 3, "Coins": 777})";
    TempFolder Cloud;
};

TEST_F(CloudSaveTest, EachRulePicksTheRightSide) {
    // Device level, cloud document, winning level. Unforced, the higher level wins: 1 against 3
    // and 3 against 1 both give 3. ForceSync takes the cloud's even if lower, so 3 against 1 gives
    // 1. ForcePush keeps the device's, so 1 against 3 gives 1. With both set ForceSync prevails,
    // giving 3. A flag may be written as true or as 1.
    const std::tuple<int, const char*, int> cases[] = {
        {1, R"({"CurrentLevel": 3, "PreDefinedLevel": 3})", 3},
        {3, R"({"CurrentLevel": 1, "PreDefinedLevel": 1})", 3},
        {3, R"({"CurrentLevel": 1, "PreDefinedLevel": 1, "ForceSync": true})", 1},
        {1, R"({"CurrentLevel": 3, "PreDefinedLevel": 3, "ForcePush": 1})", 1},
        {1, R"({"CurrentLevel": 3, "PreDefinedLevel": 3, "ForcePush": 1, "ForceSync": 1})", 3},
    };
    for (const auto& [deviceLevel, document, winner] : cases) {
        SCOPED_TRACE(document);
        Launch(deviceLevel, document);
        EXPECT_EQ(PlayedLevel(), winner);
        // The losing side is brought into line too: where the device wins, its level must already
        // stand in the cloud by the first screen.
        EXPECT_EQ(CloudLevel(), winner);
        // No reload left to do and writing allowed mean that the choice was settled during
        // start-up, not left to the popup.
        EXPECT_FALSE(CloudSave().IsGameReloadRequired());
        EXPECT_TRUE(CloudSave().CanWriteDBVariables());
    }
}

TEST_F(CloudSaveTest, ALevelThatNoPlayerCanHaveIsAbsentOnEitherSide) {
    // The device's level, the cloud's document, the level then played, and whether the cloud's coins came.
    const std::tuple<int, std::string, int, bool> cases[] = {
        // A damaged level in the cloud asks for no restore, and a forced one leaves the device's level alone.
        {2, R"({"CurrentLevel": 2000000000, "PreDefinedLevel": 3, "Coins": 777})", 2, false},
        {2, R"({"CurrentLevel": -6, "PreDefinedLevel": 2, "Coins": 777, "ForceSync": true})", 2, true},
        // A damaged level on the device gives way to the cloud's, and is never pushed over it.
        {std::numeric_limits<int>::max(), AtLevel3, 3, true},
        {-5, AtLevel3, 3, true},
    };
    for (const auto& [deviceLevel, document, played, isRestored] : cases) {
        SCOPED_TRACE(document);
        // Cleared per case, or an "out of range" line from one launch would count for the next.
        Logged.Clear();
        Launch(deviceLevel, document);
        EXPECT_EQ(PlayedLevel(), played);
        // A push may still be on its way at the first screen, so the cloud's side is waited for.
        Game.Until([&] { return CloudLevel() == played; }, "the cloud to hold the level played");
        EXPECT_EQ(CloudLevel(), played);
        // The level alone cannot tell the second case from no restore, as it stays 2 either way.
        // The 777 coins show that the rest of the forced document was applied.
        EXPECT_EQ(Game.Get("Coins") == Json(777), isRestored);
        // Each restore reads a damaged level.
        EXPECT_EQ(Logged.Has("out of range"), isRestored);
    }
}

TEST_F(CloudSaveTest, ASecondDeviceGetsTheFirstOnesProgressButNotItsOwnEntries) {
    Game.Launch();
    Game.Play(2);
    // CloudLevel dereferences "UserState", which this test does not put in the store itself. It
    // stands last so that && keeps it from being read before the other two documents have arrived.
    Game.Until([] { return Document("IAPRecords") && Document("Others") && CloudLevel() == 2; },
               "the progress to reach the cloud");
    EXPECT_TRUE(Document("IAPRecords") && Document("Others"));
    // This entry belongs to one device. In the shared document it would be handed to the next
    // device along with the progress.
    EXPECT_FALSE(Document("UserState")->Find("AttributionAppID"));
    const Json coins = Game.Get("Coins");

    const TempFolder second;
    UseDevice(second);
    Game.Launch();
    EXPECT_EQ(PlayedLevel(), 2);
    EXPECT_EQ(Game.Get("Coins"), coins);
    // The second folder goes out of scope before the fixture does, so the game that uses it is
    // ended first.
    Game.Kill();
}

TEST_F(CloudSaveTest, ARestoreDuringPlayReloadsInPlaceAndTheNextWinBuildsOnIt) {
    FindRestoreDuringPlay();
    // The slow fetch is still running at this tap, so the processing view has to stay up until it
    // ends.
    Game.Tap("Sync");
    Game.Until(Views::ProcessingView);
    // A while into the restore, the popup still takes no second tap.
    Game.Wait(0.5f);
    EXPECT_FALSE(Game.CanTap("Sync"));
    Game.Until([&] { return Game.Shows("Your progress is restored!"); });
    EXPECT_FALSE(Game.IsOpen(Views::SyncStatePopupView) || Game.IsOpen(Views::ProcessingView));
    EXPECT_EQ(PlayedLevel(), 3);

    Game.Service("documents", "online");
    Game.Play(1);
    // One win on the restored level 3 gives 4. A win built on the device's old level 1 would give
    // 2.
    Game.Until([this] { return Game.Get("CurrentLevel") == Json(4) && CloudLevel() == 4; },
               "the win to reach the cloud");
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(4));
    EXPECT_EQ(CloudLevel(), 4);
    // A win may add coins, so 777 is a floor: less would mean that the restored coins were lost.
    EXPECT_GE(Game.Get("Coins").AsInt(), 777);
}

TEST_F(CloudSaveTest, ARestoreOverTheHomeScreenReloadsWithoutTheOfferButtonReadingAGoneLevelSystem) {
    // The home screen's offer button listens to the rotating offer, whose payload a reload delivers at once: before
    // the level system is made again.
    Game.Service("documents", "offline");
    Launch(12, R"({"CurrentLevel": 15, "PreDefinedLevel": 15})");
    Game.Until(Views::SagaMainMenu);
    // The payload has to be in before the restore, so that the reload has something to deliver to
    // the button.
    Game.Remote("RotatingOffer_System", R"({"ActiveProductIds": [21, 22]})");
    Game.Service("documents", "online");
    Game.Until(Views::SyncStatePopupView);
    Game.Tap("Sync");
    Game.Until([&] { return Game.Shows("Your progress is restored!"); });
    EXPECT_EQ(PlayedLevel(), 15);
    Game.ReachBoard();
}

TEST_F(CloudSaveTest, TheRestoredValuesAreGuardedUntilTheTapAndATapRightAfterTheFetchReloads) {
    FindRestoreDuringPlay();
    // The popup opens before the fetch has ended. Waiting for the end leaves the fetched values
    // held back, with just the reload to do.
    Game.Until([] { return !CloudSave().IsFetchRequired(); });
    EXPECT_FALSE(CloudSave().IsFetchingInProgress());
    // Neither the write nor the save may get past the guard: the old level 1 would otherwise
    // replace the fetched 3, on the device or in the cloud. The save does not even begin, and the
    // level played after the tap is 3.
    Game.Set("CurrentLevel", 1);
    CloudSave().SaveIAPState();
    EXPECT_FALSE(CloudSave().IsSavingInProgress());

    Game.Tap("Sync");
    // Two frames are enough because no fetch is left to wait for.
    Game.Step(2);
    EXPECT_EQ(PlayedLevel(), 3);
    EXPECT_FALSE(CloudSave().IsGameReloadRequired());
    EXPECT_FALSE(Game.IsOpen(Views::ProcessingView));
}

TEST_F(CloudSaveTest, ACloudSaveSwitchedOnDuringPlaySettlesAsAtStartUp) {
    Game.Configure("StateSaving", R"({"Settings": {"IsEnabled": false}})");
    Launch(1, AtLevel3);
    EXPECT_FALSE(CloudSave().IsGameReloadRequired());
    // The payload overrides the configured false. The game is already in play by then, so the
    // cloud's higher level is offered through the popup instead of being applied.
    Game.Remote("StateSaving_System", R"({"IsEnabled": true})");
    Game.Until(Views::SyncStatePopupView);
    Game.Tap("Sync");
    Game.Until([&] { return Game.Shows("Your progress is restored!"); });
    EXPECT_EQ(PlayedLevel(), 3);
    EXPECT_FALSE(CloudSave().IsGameReloadRequired());
}

TEST_F(CloudSaveTest, ARestoreThatFailsAfterTheTapGivesTheGameBackAndTriesAgain) {
    Game.ExpectError("The service documents is failing");
    FindRestoreDuringPlay();
    Game.Tap("Sync");
    Game.Until(Views::ProcessingView);
    // The service turns bad after the tap, while the slow fetch is under way, so the failure comes
    // when the processing view is holding the game.
    Game.Service("documents", "failing");
    Game.Until([&] { return Game.Shows("Couldn't restore"); });
    EXPECT_FALSE(Game.IsOpen(Views::SyncStatePopupView) || Game.IsOpen(Views::ProcessingView));
    // Nothing of the document is applied, and values can be written again, so play goes on from
    // level 1.
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(1));
    EXPECT_TRUE(CloudSave().CanWriteDBVariables());

    // With the store back, the popup must return by itself, without a relaunch.
    Game.Service("documents", "online");
    Game.Until(Views::SyncStatePopupView);
}

TEST_F(CloudSaveTest, ACloudAppThatStartsAfterTheTimeOutRestoresThroughThePopup) {
    Game.Service("cloud", "slow");
    Game.Start();
    // Eight seconds outlasts what start-up waits for the cloud app: after Launch the first screen
    // is there and the app is still not initialised.
    platform::ServiceSettings::Set("cloud", "slowSeconds", 8);
    Launch(1, AtLevel3);
    EXPECT_FALSE(CloudInit::IsInitialized() || CloudSave().IsClientOnline());

    Game.Until(Views::SyncStatePopupView);
    EXPECT_EQ(Logged.Count("FetchState() called!"), 1);
}

TEST_F(CloudSaveTest, ACloudAppThatStartsAroundTheTimeOutPreInitialisesOnceAndNeverRestoresUnasked) {
    Game.Configure("AppConfigs", R"({"AppLoadingTimeOut": 0.5})");
    std::set<bool> outcomes;
    // At sixty frames a second the time-out of 0.5 is 30 frames. The 13 runs, from 20 to 44 in
    // steps of 2, therefore bring the app online on both sides of it.
    for (int frames = 20; frames <= 44; frames += 2) {
        SCOPED_TRACE(frames);
        Game.Service("cloud", "slow");
        Preset("CurrentLevel", 1);
        Preset("PreDefinedLevel", 1);
        // Each kill during a level costs a life.
        Preset("LivesCount", 5);
        Game.Start();
        DocumentFile::Get().Merge({{{"UserState", PlayerId}, Json::Parse(AtLevel3)}});
        // The systems work with this very object, which is why Passes can be read below and why
        // the game is killed before the iteration ends and destroys it.
        CountedGridSystem grid;
        Systems().Set<puzzle::GridSystem>(grid);
        Game.Step(frames);
        Game.Service("cloud", "online");
        // Long enough for a second pass, or a restore nobody asked for, to have come.
        Game.Wait(1.5f);

        EXPECT_EQ(grid.Passes, 1);
        const bool isAsked = Game.IsOpen(Views::SyncStatePopupView);
        // The screen shows the stored level plus one. In time, the cloud's 3 is applied at
        // start-up and reads "LVL 4". Too late, play stays at 1, "LVL 2", with the popup asking.
        EXPECT_TRUE(Game.Shows(isAsked ? "LVL 2" : "LVL 4")) << Game.Describe();
        outcomes.insert(isAsked);
        Game.Kill();
    }
    EXPECT_EQ(outcomes.size(), 2u) << "the frames tried must lie on both sides of the time-out";
}

TEST_F(CloudSaveTest, AFetchThatKeepsFailingIsRetriedAProbePeriodApartAndToldOnce) {
    Game.ExpectError("The service documents is failing");
    Game.Service("documents", "offline");
    Launch(1, AtLevel3);
    std::vector<double> attempts;
    int toasts = 0;
    bool wasFetching = false;
    bool wasToastShown = false;
    Game.Service("documents", "online");
    // The store answers the probe, and fails every fetch.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Game.Step();
        const bool isFetching = CloudSave().IsFetchingInProgress();
        // The exchange stores the new state and returns the old, so this runs on the frames where
        // a fetch begins or ends. Failing from the beginning makes the fetch fail; online again
        // from its end lets the next probe through to another attempt.
        if (std::exchange(wasFetching, isFetching) != isFetching) {
            Game.Service("documents", isFetching ? "failing" : "online");
            if (isFetching) {
                attempts.push_back(Time::UnscaledNow());
            }
        }
        const bool isToastShown = Game.IsOpen(Views::GameFloaterView);
        // Counts a toast on the frame it comes up, not on those it stays. The exchange stands
        // first so that it also runs on frames without a toast; skipped there, it would leave the
        // flag set and miss a second toast.
        toasts += !std::exchange(wasToastShown, isToastShown) && isToastShown;
    }

    // Four attempts give three gaps to compare. With fewer than two, the loop below would pass
    // without checking anything.
    ASSERT_GE(attempts.size(), 4u);
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        EXPECT_NEAR(attempts[i] - attempts[i - 1], CloudSave().CheckConnectionAfterSeconds(), 0.25);
    }
    EXPECT_EQ(toasts, 1);
}

TEST_F(CloudSaveTest, ATapOnAnyFrameAroundTheEndOfTheFetchReloadsOnce) {
    for (int frames = 0; frames < 8; ++frames) {
        SCOPED_TRACE(frames);
        Game.Kill();
        FindRestoreDuringPlay();
        // Once the popup has come in, the tap lands the given number of frames after the fetch ends.
        Game.SteadyPointOf("Sync");
        int reloads = 0;
        // Subscribed once the game is in play, so the count holds reloads and not the launch
        // itself.
        Systems().Initialized.Subscribe(Owner, [&] { ++reloads; });
        Game.Service("documents", "online");
        Game.Step(frames);
        Game.Tap("Sync");
        Game.Until([&] { return reloads > 0 && !Game.IsOpen(Views::ProcessingView); }, "the reload");
        // Long enough for a second reload to have come, had the tap and the fetch's end each led to one.
        Game.Wait(1);
        EXPECT_EQ(reloads, 1);
        EXPECT_FALSE(Game.IsOpen(Views::ProcessingView));
    }
}

TEST_F(CloudSaveTest, AReloadWithABoosterInHandEndsWhereALaunchWould) {
    const std::string document = R"({"CurrentLevel": 24, "PreDefinedLevel": 24, "TotalStars": 20, "Coins": 777,
                                     "LivesCount": 5, "HintInventory": 7, "EraserInventory": 9})";
    // Takes what the board shows as one value, so that two ways of getting there can be compared
    // whole. The stored level 24 reads "Level 25" at home.
    const auto homeAndBoard = [this] {
        Game.Until([this] { return Game.Shows("777") && Game.Shows("Level 25"); }, "home at level 25");
        Game.ReachBoard();
        return std::tuple(Game.Texts(), Game.Buttons(), Game.Arrows().size());
    };
    // Marks the unlock popups and tutorials as seen, so that none of them opens over the board and
    // upsets the comparison.
    const auto presetUnlockedBoosters = [this] {
        for (const std::string booster : {"Hint", "Eraser"}) {
            Preset(booster + "UnlockPopupShown", true);
            Preset(booster + "TutorialShown", true);
        }
    };
    presetUnlockedBoosters();
    Launch(9, document);
    const auto launched = homeAndBoard();

    const TempFolder second;
    UseDevice(second);
    Game.Service("documents", "offline");
    presetUnlockedBoosters();
    Launch(9, document);
    Game.ReachBoard();
    Game.Blunder();
    // The eraser is picked up and not used, so the reload comes with it in hand.
    Game.Tap("Eraser");
    Game.Service("documents", "online");
    Game.Until(Views::SyncStatePopupView);
    Game.Tap("Sync");
    EXPECT_EQ(homeAndBoard(), launched);

    // The restored 7 hints drop to 6, so this tap spends a hint, while the 9 erasers show that the
    // one in hand was not charged.
    Game.Tap("Hint");
    Game.Until([this] { return Game.Get("HintInventory") == Json(6); }, "the hint to be spent");
    EXPECT_EQ(Game.Get("EraserInventory"), Json(9));
    Game.Solve();
    Game.Until([] { return CloudLevel() == 25; });
    Game.Kill();
}

/// A booster's tutorial spends one of its stock. A restore whose document says that the eraser's was never given,
/// beside a wand unlock popup never shown, whose claim asks for the first tutorial due, must not have the player pay
/// for the lesson again; a tutorial that this device has not given is restored as it stands.
TEST_F(CloudSaveTest, ATutorialGivenOnThisDeviceStaysGivenWhateverARestoreSays) {
    // Hint alone starts without its tutorial given, so it takes the document's 1, while the
    // eraser's 0 must lose to this device's 1.
    for (const std::string booster : {"Hint", "Eraser", "Wand", "GridScale"}) {
        Preset(booster + "UnlockPopupShown", true);
        Preset(booster + "TutorialShown", booster != "Hint");
    }
    // Both sides stand at level 36, so ForceSync is there to have the document applied.
    Launch(36, R"({"CurrentLevel": 36, "PreDefinedLevel": 36, "ForceSync": 1, "EraserInventory": 2,
                   "EraserTutorialShown": 0, "WandUnlockPopupShown": 0, "HintTutorialShown": 1})");
    Game.ReachBoard();
    EXPECT_FALSE(Game.IsOpen(Views::BoosterExecutionView));
    EXPECT_EQ(Game.Get("EraserTutorialShown"), Json(1));
    EXPECT_EQ(Game.Get("HintTutorialShown"), Json(1));
    EXPECT_TRUE(Logged.Has("The cloud's EraserTutorialShown is unset, but this device gave that tutorial"));
    Game.Solve();
    Game.Until([] { return CloudLevel() == 37; }, "the win to reach the cloud");
    EXPECT_EQ(Game.Get("EraserInventory"), Json(2));
    // The save after the win carries the kept value up, replacing the 0 in the cloud.
    EXPECT_EQ(Document("UserState")->At("EraserTutorialShown"), Json(1));
    Game.Kill();
}

TEST_F(CloudSaveTest, AWinThatEndsBeneathTheRestorePopupDoesNotCoverIt) {
    // With no pause between probes, the restore can be found while the win is still playing out.
    Game.Configure("StateSaving", R"({"CheckConnectionAfterSeconds": 0})");
    Game.Service("documents", "offline");
    Launch(1, R"({"CurrentLevel": 6, "PreDefinedLevel": 6, "Coins": 777})");
    Game.Play(1);
    Game.Service("documents", "online");
    Game.Until(Views::SyncStatePopupView);
    Game.Until(Views::LevelComplete);
    // Long enough for the level's end to have come in whole, had it been let over the popup.
    Game.Wait(4);
    EXPECT_EQ(Game.Buttons(), std::vector<std::string>{"SyncStatePopupView/Sync"});

    Game.Tap("Sync");
    // The cloud's values stand as they were: the win on level 1 neither raises the 6 nor adds to
    // the 777 coins.
    Game.Until([this] { return PlayedLevel() == 6 && !Game.IsOpen(Views::LevelComplete); }, "the restore");
    EXPECT_FALSE(Game.IsOpen(Views::LevelComplete));
    EXPECT_EQ(PlayedLevel(), 6);
    EXPECT_EQ(Game.Get("Coins"), Json(777));
}

TEST_F(CloudSaveTest, AFetchRevokedByTheTimeOutAppliesNothing) {
    Game.Service("documents", "slow");
    Launch(1, AtLevel3);
    Game.Until([&] { return Logged.Has("with result: FetchingCancelled"); });
    // The cancelled fetch leaves level 1 in place, and a later one offers the same document
    // through the popup.
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(1));
    Game.Until(Views::SyncStatePopupView);
}

TEST_F(CloudSaveTest, AMissingIdIsRetriedOnceAProbePeriod) {
    Game.Service("attribution", "failing");
    Launch(1, AtLevel3);
    Logged.Clear();
    Game.Wait(static_cast<float>(4 * CloudSave().CheckConnectionAfterSeconds()));
    // Four periods make four tries, give or take one for where in a period the wait begins.
    EXPECT_NEAR(Logged.Count("User id is not set!"), 4, 1);

    Game.Service("attribution", "online");
    Game.Until(Views::SyncStatePopupView);
}

TEST_F(CloudSaveTest, RequestsMadeDuringACommitShareTheNextOne) {
    Launch(1, R"({"CurrentLevel": 1})");
    Game.Service("documents", "slow");
    Logged.Clear();
    for (int request = 0; request < 4; ++request) {
        Game.Set("IntersWatchedCount", request);
        CloudSave().SaveIAPState();
        // A few frames apart, and all four well within the slow store's first commit.
        Game.Step(10);
    }
    Game.Until([] { return !CloudSave().IsSavingInProgress(); });

    // Request 0 starts the first commit. Requests 1 to 3 fall within it and share the second,
    // which must carry the latest value, 3.
    EXPECT_EQ(Logged.Count("SaveCollectionsAsync()"), 2);
    EXPECT_EQ(Document("Others")->At("IntersWatchedCount"), Json(3));
}

TEST_F(CloudSaveTest, DeletingWaitsOutASaveAndNothingIsWrittenAfterwards) {
    Launch(3, AtLevel3);
    Game.Service("documents", "slow");
    OpenDeletePopup();
    // This save is still running when Delete is tapped, so the deletion has to wait for it. The
    // one asked for after the tap must not bring the documents back.
    CloudSave().SaveIAPState();
    Game.Tap("Delete");
    CloudSave().SaveIAPState();
    Game.Until(Views::DeleteSuccessfullyPopupView);

    Game.Set("Coins", 5);
    CloudSave().SaveIAPState();
    Game.Background(60);
    // Two probes, in which nothing may be written.
    Game.Wait(static_cast<float>(2 * CloudSave().CheckConnectionAfterSeconds()));
    EXPECT_FALSE(Document("UserState") || Document("IAPRecords") || Document("Others"));
    Game.Tap("Restart");
    // The first test guards the second, as there may be no current engine once the game has
    // stopped.
    EXPECT_TRUE(!Game.IsRunning() || Engine::Current().HasQuit());

    Game.Kill();
    // Opened directly once the game is gone. An empty table shows that even the coins set after
    // the deletion were not kept.
    SqlDatabase preferences(Data.Path() + "/preferences.db", "");
    EXPECT_TRUE(preferences.Run("SELECT key FROM preferences").empty());
}

TEST_F(CloudSaveTest, DeletingOfflineErasesNothingAndLeavesThePopup) {
    Game.Service("documents", "offline");
    Launch(3, AtLevel3);
    OpenDeletePopup();
    Game.Tap("Delete");
    Game.UntilClosed(Views::ProcessingView);
    // The popup must still be open beneath the processing view for this tap to land.
    Game.Tap("Return");
    Game.UntilClosed(Views::DeleteStatePopupView);

    Game.Relaunch();
    EXPECT_EQ(PlayedLevel(), 3);
}

TEST_F(CloudSaveTest, ADeletionRefusedDuringAFetchLetsTheFetchFinish) {
    FindRestoreDuringPlay();
    std::optional<bool> answer;
    CloudSave().DeleteUserState([&](bool isDeleted) { answer = isDeleted; });
    // No frame passes in between, so the refusal has to come within the call. An answer not given
    // would be an empty optional, which does not equal false.
    EXPECT_EQ(answer, false);
    Game.Tap("Sync");
    Game.Until([] { return !CloudSave().IsGameReloadRequired(); });
    EXPECT_EQ(PlayedLevel(), 3);
}

TEST_F(CloudSaveTest, WithTheCloudSaveOffADeletionAnswersFalseOnce) {
    Game.Configure("StateSaving", R"({"Settings": {"IsEnabled": false}})");
    Launch(3, AtLevel3);
    // Collects the answers in a list, as a single flag would hide a second one.
    std::vector<bool> answers;
    CloudSave().DeleteUserState([&](bool isDeleted) { answers.push_back(isDeleted); });
    // Long enough for a second answer to have come.
    Game.Wait(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Document("UserState")) << "nothing in the cloud is touched";
}

TEST_F(CloudSaveTest, WithTheCloudSaveOffDeletingErasesAtOnce) {
    Game.Configure("StateSaving", R"({"Settings": {"IsEnabled": false}})");
    Launch(3, "{}");
    OpenDeletePopup();
    Game.Tap("Delete");
    // No wait comes before this check: with no store to ask, the tap itself must finish the
    // deletion.
    EXPECT_TRUE(Game.IsOpen(Views::DeleteSuccessfullyPopupView));
    Game.Relaunch();
    // Level 3 was preset on the device, so 0 after the relaunch shows that its values are gone.
    EXPECT_EQ(PlayedLevel(), 0);
}

} // namespace

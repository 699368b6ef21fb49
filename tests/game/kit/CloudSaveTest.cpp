#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Sdk/CloudInit.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/local/DocumentFile.h"
#include "platform/local/ServiceSettings.h"
#include "support/GameTest.h"

using namespace velkit;
using platform::DocumentFile;

namespace {

constexpr const char* PlayerId = "player-1";

class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() {
        Game.Configure("StateSaving", R"({"Settings": {"StartSavingAfterLevel": 1}, "EnableLogs": true})");
        UseDevice(Data);
    }

    /// Moves on to a device that knows the same player and the same cloud.
    void UseDevice(const TempFolder& folder) {
        Game.Kill();
        Game.Options.DataFolder = folder.Path();
        const Engine engine(Game.Options);
        platform::ServiceSettings::Set("attribution", "id", PlayerId);
        platform::ServiceSettings::Set("documents", "folder", Cloud.Path());
    }

    /// Starts a device at one level, with the cloud's "UserState" document as given.
    void Launch(int deviceLevel, const std::string& document) {
        Preset("CurrentLevel", deviceLevel);
        Preset("PreDefinedLevel", deviceLevel);
        Game.Start();
        DocumentFile::Get().Merge({{{"UserState", PlayerId}, Json::Parse(document)}});
        bool hasStarted = false;
        Systems().Started.Subscribe(Owner, [&] { hasStarted = true; });
        Game.Until([&] { return hasStarted; });
        Game.Wait(0.5f);
    }

    /// Leaves a restore of level 3 waiting for the player, on a device at level 1.
    void FindRestoreDuringPlay() {
        Game.Service("documents", "offline");
        Launch(1, AtLevel3);
        Game.Service("documents", "slow");
        Game.Until(Views::SyncStatePopupView);
    }

    void OpenDeletePopup() { Systems().UISystem().ShowView({Views::DeleteStatePopupView}); }

    static StateSavingSystem& CloudSave() { return Systems().StateSavingSystem(); }
    static std::optional<Json> Document(std::string name) { return DocumentFile::Get().Read({name, PlayerId}); }
    static int CloudLevel() { return Document("UserState")->At("CurrentLevel").AsInt(); }
    static int PlayedLevel() { return Systems().LevelSystem().MaxUnlockedLevel(); }

    const std::string AtLevel3 = R"({"CurrentLevel": 3, "PreDefinedLevel": 3, "Coins": 777})";
    TempFolder Cloud;
};

TEST_F(CloudSaveTest, EachRulePicksTheRightSide) {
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
        EXPECT_EQ(CloudLevel(), winner);
        EXPECT_FALSE(CloudSave().IsGameReloadRequired());
        EXPECT_TRUE(CloudSave().CanWriteDBVariables());
    }
}

TEST_F(CloudSaveTest, ASecondDeviceGetsTheFirstOnesProgressButNotItsOwnEntries) {
    Game.Launch();
    Game.Play(2);
    Game.Wait(3);
    EXPECT_TRUE(Document("IAPRecords") && Document("Others"));
    EXPECT_FALSE(Document("UserState")->Find("AttributionAppID"));
    const Json coins = Game.Get("Coins");

    const TempFolder second;
    UseDevice(second);
    Game.Launch();
    EXPECT_EQ(PlayedLevel(), 2);
    EXPECT_EQ(Game.Get("Coins"), coins);
    Game.Kill();
}

TEST_F(CloudSaveTest, ARestoreDuringPlayReloadsInPlaceAndTheNextWinBuildsOnIt) {
    FindRestoreDuringPlay();
    Game.Tap("Sync");
    Game.Until(Views::ProcessingView);
    Game.Until([&] { return Game.Shows("Your progress is restored!"); });
    EXPECT_FALSE(Game.IsOpen(Views::SyncStatePopupView) || Game.IsOpen(Views::ProcessingView));
    EXPECT_EQ(PlayedLevel(), 3);

    Game.Service("documents", "online");
    Game.Play(1);
    Game.Wait(3);
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(4));
    EXPECT_EQ(CloudLevel(), 4);
    EXPECT_GE(Game.Get("Coins").AsInt(), 777);
}

TEST_F(CloudSaveTest, TheRestoredValuesAreGuardedUntilTheTapAndATapRightAfterTheFetchReloads) {
    FindRestoreDuringPlay();
    Game.Until([] { return !CloudSave().IsFetchRequired(); });
    EXPECT_FALSE(CloudSave().IsFetchingInProgress());
    Game.Set("CurrentLevel", 1);
    CloudSave().SaveIAPState();
    EXPECT_FALSE(CloudSave().IsSavingInProgress());

    Game.Tap("Sync");
    Game.Step(2);
    EXPECT_EQ(PlayedLevel(), 3);
    EXPECT_FALSE(CloudSave().IsGameReloadRequired());
    EXPECT_FALSE(Game.IsOpen(Views::ProcessingView));
}

TEST_F(CloudSaveTest, ARestoreThatFailsAfterTheTapGivesTheGameBackAndTriesAgain) {
    FindRestoreDuringPlay();
    Game.Tap("Sync");
    Game.Until(Views::ProcessingView);
    Game.Service("documents", "failing");
    Game.Until([&] { return Game.Shows("Couldn't restore"); });
    EXPECT_FALSE(Game.IsOpen(Views::SyncStatePopupView) || Game.IsOpen(Views::ProcessingView));
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(1));
    EXPECT_TRUE(CloudSave().CanWriteDBVariables());

    Game.Service("documents", "online");
    Game.Until(Views::SyncStatePopupView);
}

TEST_F(CloudSaveTest, ACloudAppThatStartsAfterTheTimeOutRestoresThroughThePopup) {
    Game.Service("cloud", "slow");
    Game.Start();
    platform::ServiceSettings::Set("cloud", "slowSeconds", 8);
    Launch(1, AtLevel3);
    EXPECT_FALSE(CloudInit::IsInitialized());

    Game.Until(Views::SyncStatePopupView);
    EXPECT_EQ(Logged.Count("FetchState() called!"), 1);
}

TEST_F(CloudSaveTest, AFetchRevokedByTheTimeOutAppliesNothing) {
    Game.Service("documents", "slow");
    Launch(1, AtLevel3);
    Game.Until([&] { return Logged.Has("with result: FetchingCancelled"); });
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(1));
    Game.Until(Views::SyncStatePopupView);
}

TEST_F(CloudSaveTest, AMissingIdIsRetriedOnceAProbePeriod) {
    Game.Service("attribution", "failing");
    Launch(1, AtLevel3);
    Logged.Clear();
    Game.Wait(20);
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
        Game.Step(10);
    }
    Game.Until([] { return !CloudSave().IsSavingInProgress(); });

    EXPECT_EQ(Logged.Count("SaveCollectionsAsync()"), 2);
    EXPECT_EQ(Document("Others")->At("IntersWatchedCount"), Json(3));
}

TEST_F(CloudSaveTest, DeletingWaitsOutASaveAndNothingIsWrittenAfterwards) {
    Launch(3, AtLevel3);
    Game.Service("documents", "slow");
    OpenDeletePopup();
    CloudSave().SaveIAPState();
    Game.Tap("Delete");
    CloudSave().SaveIAPState();
    Game.Until(Views::DeleteSuccessfullyPopupView);

    Game.Set("Coins", 5);
    CloudSave().SaveIAPState();
    Game.Background(60);
    Game.Wait(10);
    EXPECT_FALSE(Document("UserState") || Document("IAPRecords") || Document("Others"));
    Game.Tap("Restart");
    EXPECT_TRUE(!Game.IsRunning() || Engine::Current().HasQuit());

    Game.Kill();
    SqlDatabase preferences(Data.Path() + "/preferences.db", "");
    EXPECT_TRUE(preferences.Run("SELECT key FROM preferences").empty());
}

TEST_F(CloudSaveTest, DeletingOfflineErasesNothingAndLeavesThePopup) {
    Game.Service("documents", "offline");
    Launch(3, AtLevel3);
    OpenDeletePopup();
    Game.Tap("Delete");
    Game.Wait(1);
    Game.Tap("Return");
    Game.UntilClosed(Views::DeleteStatePopupView);

    Game.Relaunch();
    EXPECT_EQ(PlayedLevel(), 3);
}

TEST_F(CloudSaveTest, ADeletionRefusedDuringAFetchLetsTheFetchFinish) {
    FindRestoreDuringPlay();
    std::optional<bool> answer;
    CloudSave().DeleteUserState([&](bool isDeleted) { answer = isDeleted; });
    EXPECT_EQ(answer, false);
    Game.Tap("Sync");
    Game.Until([] { return !CloudSave().IsGameReloadRequired(); });
    EXPECT_EQ(PlayedLevel(), 3);
}

TEST_F(CloudSaveTest, WithTheCloudSaveOffDeletingErasesAtOnce) {
    Game.Configure("StateSaving", R"({"Settings": {"IsEnabled": false}})");
    Launch(3, "{}");
    OpenDeletePopup();
    Game.Tap("Delete");
    EXPECT_TRUE(Game.IsOpen(Views::DeleteSuccessfullyPopupView));
    Game.Relaunch();
    EXPECT_EQ(PlayedLevel(), 0);
}

} // namespace

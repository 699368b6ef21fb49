/*
 * Launches the game with its services slow, offline, failing or answering and checks the order in
 * which start-up settles them, and that play begins regardless. Tests about order call Start and
 * then step frames up to the moment in question, while the others use Launch and look at the
 * result. Remote payloads are sent into the running game to check how they change settings, tag
 * analytics events and raise the update popup, including payloads that must be refused. The last
 * test compares two ways of painting the same frame.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/Sdk/CloudInit.h"
#include "Velkit/Sdk/SdkInitializer.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/device/Device.h"
#include "engine/render/Stage.h"
#include "engine/window/Display.h"
#include "platform/ISocialNetwork.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/ServiceSettings.h"
#include "support/GameTest.h"

#include <fstream>
#include <vector>

using namespace velkit;

namespace {

class StartUpTest : public GameTest {
protected:
    static StateSavingSystem& CloudSave() { return Systems().StateSavingSystem(); }
    // Takes the remote config's default values as the sign: they are empty until the
    // pre-initialisation has filled them.
    static bool IsPreInitialised() { return !Systems().RemoteConfigSystem().DefaultValues().empty(); }
    /// The analytics events written so far, one JSON text each.
    std::vector<std::string> Events() const {
        // Reads the whole file again on each call, so a caller that polls sees new events. A file
        // not yet written gives an empty list.
        std::ifstream file(Data.Path() + "/logs/publisher-analytics.jsonl");
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);) {
            events.push_back(line);
        }
        return events;
    }
    // The cast is to a reference, so another implementation of the service would throw here rather
    // than give a null.
    static auto& Attribution() {
        return dynamic_cast<platform::LocalAttribution&>(platform::Service<platform::IAttribution>());
    }
};

TEST_F(StartUpTest, TheCloudIsSettledBeforeTheSystemsStart) {
    Game.Start();
    bool isInitialised = false;
    Systems().Initialized.Subscribe(Owner, [&] { isInitialised = true; });
    Game.Until(CloudInit::IsInitialized);
    // The cloud app being ready is not enough to go on: the systems still wait for the fetch,
    // which is over by the time they are pre-initialised.
    EXPECT_FALSE(IsPreInitialised());

    Game.Until(IsPreInitialised);
    EXPECT_FALSE(CloudSave().IsFetchRequired());
    EXPECT_FALSE(isInitialised);

    Game.Until([&] { return isInitialised; }, "the systems to start", 1);
    EXPECT_TRUE(Systems().RemoteConfigSystem().IsConfigPassDone());
    EXPECT_EQ(Game.Get("AttributionAppID"), Json(AttributionInit::AdId()));
}

TEST_F(StartUpTest, TheGameStartsWhateverTheStateOfAnyService) {
    Game.ExpectError("The cloud app did not start");
    Game.ExpectError("The service ");
    std::vector<std::string_view> services = platform::ServiceName::All();
    services.push_back("all");
    for (const std::string_view service : services) {
        for (const char* state : {"slow", "offline", "failing"}) {
            SCOPED_TRACE(fmt::format("{} {}", service, state));
            // Puts the services back first, so that a round tests one service in one state, or
            // "all" of them together.
            Game.Service("all", "online");
            Game.Service(service, state);
            Game.Launch();
            EXPECT_TRUE(IsPreInitialised());
            EXPECT_LT(Time::Now(), 7);
        }
    }
}

TEST_F(StartUpTest, TheFirstSessionAndTheSocialSdkWaitForAdMediation) {
    Game.Service("ads", "slow");
    Game.Start();
    // Just before the mediation answers.
    Game.Wait(platform::ServiceSettings::SlowSeconds("ads") - 1);
    EXPECT_EQ(Attribution().SessionsSent(), 0);
    EXPECT_FALSE(platform::Service<platform::ISocialNetwork>().IsAppActivated());
    Game.Until(
        [] {
            return Attribution().SessionsSent() > 0 && platform::Service<platform::ISocialNetwork>().IsAppActivated();
        },
        "the first session and the social network");
    EXPECT_EQ(Attribution().SessionsSent(), 1);
    EXPECT_TRUE(platform::Service<platform::ISocialNetwork>().IsAppActivated());

    EXPECT_TRUE(EventManager::DoFireToggleBidderTestAdsEvent());
    EXPECT_FALSE(EventManager::DoFireToggleBidderTestAdsEvent());
    // Kept from before the relaunch, so the comparison below shows that the id is stored and not
    // made anew.
    const std::string deviceId = SdkInitializer::GetDeviceId();
    Game.Relaunch();
    EXPECT_EQ(deviceId.size(), 36u);
    EXPECT_EQ(Attribution().GlobalCallbackParameters().begin()->second, deviceId);
}

TEST_F(StartUpTest, AnEmptyCloudOptionLeavesTheGameOffline) {
    Game.ExpectError("The cloud app did not start");
    Game.Configure("CloudApp", R"({"ApiKey": ""})");
    Game.Launch();
    Game.Until([] { return CloudInit::InitializationTask().IsFaulted(); }, "the cloud app to fail");
    // Two probes later, it is still offline.
    Game.Wait(static_cast<float>(2 * CloudSave().CheckConnectionAfterSeconds() + 1));

    EXPECT_TRUE(CloudInit::InitializationTask().IsFaulted());
    EXPECT_FALSE(CloudSave().IsClientOnline());
    // The failed start does not count as settled, so the reload is still due.
    EXPECT_TRUE(CloudSave().IsGameReloadRequired());
}

TEST_F(StartUpTest, APayloadChangesAValueAndSurvivesAnOfflineRelaunchBesideAMalformedOne) {
    Game.ExpectError("The remote payload of Arrow_Configs was ignored");
    Game.ExpectError("The service ");
    Game.Launch();
    // The malformed payload comes first and must not keep the next one from being applied.
    Game.Remote("Arrow_Configs", "{broken");
    Game.Remote("StateSaving_System", R"({"IsEnabled": false})");
    EXPECT_FALSE(CloudSave().IsEnabled());

    // With the services offline, the false seen after the relaunch has to come from what the
    // device kept, even an hour later by the clock.
    Game.Service("all", "offline");
    Game.AdvanceClock(3600);
    Game.Relaunch();
    EXPECT_FALSE(CloudSave().IsEnabled());
}

TEST_F(StartUpTest, TaggedPayloadsPutTheirBucketsOnLaterEvents) {
    Game.ExpectError("The remote payload of Build_Version was ignored");
    Game.Launch();
    // Two buckets should come of these four. The first is named by its experiment, "Saves", with
    // the value "B". The second names no experiment, so its tag serves as both name and value,
    // "Wide". "NoTag" adds none, and neither does the payload refused for its version.
    Game.Remote("StateSaving_System", R"({"UserTag": "B", "ExperimentName": "Saves"})");
    Game.Remote("Grid_Input", R"({"UserTag": "Wide"})");
    Game.Remote("Arrow_Configs", R"({"UserTag": "NoTag", "ExperimentName": "Untagged"})");
    Game.Remote("Build_Version", R"({"UserTag": "Refused", "Version": "x"})");
    Game.Play(1);
    const auto isNextLevelStarted = [this] {
        const std::vector<std::string> events = Events();
        // Calling back() on an empty list is undefined, so this case leaves first.
        if (events.empty()) {
            return false;
        }
        const Json last = Json::Parse(events.back());
        // The event's name is compared first, so missionName is not looked up in an event of
        // another kind.
        return last.At("event") == Json("mission/Start") && last.At("parameters").At("missionName") == Json("main_2");
    };
    Game.Until(isNextLevelStarted, "the next level's start");

    const Json cohorts = Json::Parse(Events().back()).At("parameters").At("abCohorts");
    EXPECT_EQ(cohorts.AsObject().size(), 2u) << cohorts.Dump();
    EXPECT_EQ(cohorts.At("Saves"), Json("B"));
    EXPECT_EQ(cohorts.At("Wide"), Json("Wide"));
}

TEST_F(StartUpTest, AFailedCloudAppLeavesTheStoreAloneAndTheGamePlayable) {
    Game.ExpectError("The cloud app did not start");
    Game.Service("cloud", "failing");
    Game.Launch();
    std::optional<StateFetchingResult> result;
    CloudSave().FetchState(SyncContext::SyncDuringGameplay, [&](StateFetchingResult answer) { result = answer; });
    // The answer must have come within the call, as no frame is stepped before this check.
    EXPECT_EQ(result, StateFetchingResult::SystemUnavailable);
    Game.Play(1);
    Game.Until([this] { return Game.Get("CurrentLevel") == Json(1); }, "the win to be kept");
    // A probe later, it is still offline.
    Game.Wait(static_cast<float>(CloudSave().CheckConnectionAfterSeconds() + 1));
    EXPECT_EQ(Game.Get("CurrentLevel"), Json(1));
    EXPECT_FALSE(CloudSave().IsClientOnline());
}

TEST_F(StartUpTest, VersionsCompareAsNumbersOverThePartsBothHave) {
    Game.Configure("BuildRuntimeInfoSettings", R"({"Version": "2.10.0"})");
    Game.Start();
    for (const char* met : {"2.9", "2.10", "2.10.0.7", "1.99.99"}) {
        EXPECT_TRUE(ForceUpdateSystem::IsUpdated(met)) << met;
    }
    // The first part that differs decides: 11 is above 10, then 1 above 0, and 10 above 2.
    for (const char* unmet : {"2.11", "2.10.1", "10"}) {
        EXPECT_FALSE(ForceUpdateSystem::IsUpdated(unmet)) << unmet;
    }
}

TEST_F(StartUpTest, ARemoteMinimumVersionRaisesThePopupAndANonsensicalOneDoesNot) {
    Game.ExpectError("The remote payload of Build_Version was ignored");
    Game.Launch();
    for (const char* payload : {R"({"Version": ""})", R"({"Version": "9.x"})", R"({"Version": 9})"}) {
        Game.Remote("Build_Version", payload);
        // True means that the build may go on, so a refused payload must not block the game.
        EXPECT_TRUE(Systems().ForceUpdateSystem().CheckForForceUpdate()) << payload;
    }
    EXPECT_FALSE(Game.IsOpen(Views::ForceUpdateGame));

    Game.Remote("Build_Version", R"({"Version": "99.0"})");
    // A later, lower minimum must not take back the popup that 99.0 has raised.
    Game.Remote("Build_Version", R"({"Version": "0.1"})");
    Systems().UISystem().ShowView({Views::DeleteStatePopupView});
    // Long enough for the delete popup to have opened, had it been let over the update popup.
    Game.Wait(1);
    std::string opened;
    Device::Get().LinkOpened.Subscribe(Owner, [&](const std::string& url) { opened = url; });
    Game.Tap("Update");
    EXPECT_EQ(opened, "https://quivarn.example/get/android");
    // One button left shows that the delete popup's own cannot be reached.
    EXPECT_EQ(Game.Buttons().size(), 1u);
}

TEST_F(StartUpTest, AnOutdatedBuildGoesNoFurtherThanThePopup) {
    Game.Configure("ForceUpdate", R"({"MinBuildVersionAndroid": "99"})");
    Game.Launch();
    // Long enough for home or a level to have come, had the game gone on past the popup.
    Game.Wait(2);
    EXPECT_EQ(Game.OpenViews(), std::vector{Views::ForceUpdateGame});
    EXPECT_FALSE(Game.IsBoardReady());
}

} // namespace

TEST_F(StartUpTest, TheLoadingScreenAndTheFirstBoardLookTheSameWhenTheStarterPaintsThem) {
    // Records the frame once and paints it with both sets of programs, so that movement between
    // frames cannot cause a difference. The pixels must match exactly.
    const auto sameBothWays = [] {
        const Frame& frame = Stage::Get().Record();
        gl::Painter& painter = Display::Any().Painter();
        return painter.PaintBitmap(frame).Pixels == painter.PaintBitmap(frame, gl::Programs::Starter).Pixels;
    };
    Game.Start();
    Game.Step();
    EXPECT_TRUE(sameBothWays()) << "the loading screen";
    Game.Launch();
    Game.UntilBoardReady();
    EXPECT_TRUE(sameBothWays()) << "the first board";
}

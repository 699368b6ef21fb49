/*
 * Runs the game against a small HTTP server on its own thread and checks how feature flags and the
 * privacy notice follow its answers. A test sets the answer, launches or relaunches, and then
 * waits in real time while the game's frames go on. The answer and the last posted body are shared
 * between the test and the server's handlers under one lock, and an atomic switch holds requests
 * back. Flags must survive bad answers through their cache, and the notice depends on the date,
 * the saved theme, the language and whether it was accepted.
 */
#include "Velkit/Theme/ThemeType.h"
#include "app/Launch.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "platform/local/SystemSheet.h"
#include "publisher/flags/FeatureFlagController.h"
#include "support/GameTest.h"

#include <atomic>
#include <httplib.h>
#include <thread>

namespace publisher {
namespace {

using namespace std::chrono_literals;

/// The publisher's server, on loopback. Every request gets the same answer.
class PublisherServicesTest : public GameTest {
protected:
    // Binding comes first, because the port is chosen only then and both services need it in their
    // configured address. Waiting for the server to run means that a test can launch the game at
    // once.
    PublisherServicesTest() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the lock, so that Answer and Posted still get through while a
            // request is held.
            while (Hangs) {
                std::this_thread::sleep_for(5ms);
            }
            const std::lock_guard lock(_lock);
            // A request without a body, such as the GET for the configuration, leaves the last
            // posted body in place.
            _posted = request.body.empty() ? _posted : request.body;
            response.status = _status;
            response.set_content(_body, "application/json");
        };
        _server.Get("/config", handle).Post("/api/eval/key", handle);
        const std::string address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        // Listening blocks until the server is stopped, hence the separate thread.
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
        Game.Configure("GlobalConfig", fmt::format(R"({{"Endpoint": "{}/config"}})", address));
        // The 60 second fetch timeout is far longer than the 2 seconds that the hanging-server
        // test allows for a start, so a start that waited for the fetch would fail there.
        Game.Configure("TovoFlagServiceSettings",
                       fmt::format(R"({{"Address": "{}", "ClientKey": "key", "FetchTimeoutSeconds": 60}})", address));
    }

    ~PublisherServicesTest() override {
        // Held handlers must be released first; while they loop, the server cannot finish and its
        // thread could not be joined.
        Hangs = false;
        Game.Kill();
        _server.stop();
    }

    void Answer(int status, std::string body) {
        const std::lock_guard lock(_lock);
        _status = status;
        _body = std::move(body);
    }

    std::string Posted() {
        const std::lock_guard lock(_lock);
        return _posted;
    }

    /// The network runs on real time.
    void UntilNetwork(const std::function<bool()>& condition) {
        // When the condition fails, the comma expression sleeps 2 ms and yields false, so the
        // frames do not run out before the real network has answered.
        Game.Until([&] { return condition() || (std::this_thread::sleep_for(2ms), false); }, "the network", 200);
    }

    // Starts the lookup as a task and runs the game until it is done. The result is empty for a
    // feature that the server did not send, as with "other" below.
    std::optional<FeatureFlag> Flag(std::string key) {
        const auto flag = StartTask(Owner, FeatureFlagController::GetFeature(std::move(key), true));
        UntilNetwork([&] { return flag.IsDone(); });
        return flag.Get();
    }

    std::atomic<bool> Hangs = false;

private:
    std::mutex _lock;
    int _status = 200;
    std::string _body;
    std::string _posted;
    httplib::Server _server;
    // Declared last and therefore destroyed first: the jthread joins while the server and the lock
    // it uses still exist.
    std::jthread _thread;
};

TEST_F(PublisherServicesTest, FlagsAreFetchedAndOutliveABadServer) {
    Game.ExpectError("The cache of feature flags is unreadable");
    Answer(200, R"({"status": 200, "features": {"bare": {"defaultValue": 1, "rules": [{}]}, "speed": {"defaultValue":
        {"x": 2}, "rules": [{"tracks": [{"result": {"inExperiment": true, "name": "B"}, "experiment": {"name": "E"}}]}]}}})");
    Game.BeforeLaunch = [] { Preferences().SetString("FeatureFlagData", "{broken"); };
    Game.Launch();
    // Removed so that the relaunches below read the cache left by the good answer instead of the
    // broken text.
    Game.BeforeLaunch = nullptr;
    EXPECT_EQ(Flag("speed").value().ExperimentInfo.VariationName, "B");
    // Its only rule is empty and has no tracks, so the flag exists but belongs to no experiment.
    EXPECT_FALSE(Flag("bare").value().ExperimentInfo.IsInExperiment);
    EXPECT_FALSE(Flag("other"));
    EXPECT_EQ(*Json::Parse(Posted()).Select("attributes.id"), Game.Get("AttributionAppID"));

    // Three kinds of failure: an HTTP error, a body that is not JSON, and an HTTP success whose
    // body reports status 500.
    for (const auto& [status, body] : {std::pair{500, "{}"}, {200, "garbage"}, {200, R"({"status": 500})"}}) {
        Answer(status, body);
        Game.Relaunch();
        // The value comes from the cache, written compactly: the space the server sent after the
        // colon is gone. The fetched state stays false, since this run received nothing usable.
        EXPECT_EQ(Flag("speed").value().RawString, R"({"x":2})") << body;
        EXPECT_FALSE(FeatureFlagController::IsFeatureFlagsFetched());
    }
}

TEST_F(PublisherServicesTest, AServerThatHangsDelaysNeitherTheStartNorTheEnd) {
    Hangs = true;
    Game.Launch();
    EXPECT_LT(Time::Now(), 2);
    Game.Solve();
    // The game is killed while its requests are still held; they are released only in the
    // fixture's destructor.
    Game.Kill();
}

TEST_F(PublisherServicesTest, ThePrivacyNoticeShowsOnceToThoseWhoPlayedBefore) {
    Answer(200, R"({"privacyPolicy": {"Enable": true, "Id": "p2", "Date": "2026-07-01", "Url": "file:///etc/passwd",
        "Details": {"EN": "{APP_NAME} has new terms"}}})");
    const auto isShownAtNextStart = [this] {
        // Clearing the log makes the wait below answer to this start alone. Either line ends the
        // wait, so a notice that is skipped does not have to time out.
        Logged.Clear();
        Game.Relaunch();
        UntilNetwork([this] { return Logged.Has("Skipping.") || Logged.Has("Notice displayed."); });
        return Game.Shows("Quivarn has new terms");
    };
    Game.Launch();
    // Five days on, the policy's date still lies ahead; the 30 days added below bring it into the
    // past.
    Game.AdvanceClock(5 * 86400);
    EXPECT_FALSE(isShownAtNextStart()) << "the policy has not begun";
    Game.AdvanceClock(30 * 86400);
    EXPECT_TRUE(isShownAtNextStart());

    std::string link;
    Device::Get().LinkOpened.Subscribe(Owner, [&](const std::string& url) { link = url; });
    Game.Tap("ViewPolicy");
    // The server sent a file address, which is not what the button opens: the link is the game's
    // own web page.
    EXPECT_EQ(link, "https://quivarn.example/privacy");
    Game.Tap("Ok");
    EXPECT_FALSE(isShownAtNextStart());
}

TEST_F(PublisherServicesTest, ThePrivacyNoticeOpensInTheSavedThemeEvenWhileTheGameLoads) {
    Answer(200, R"({"privacyPolicy": {"Enable": true, "Id": "p4", "Date": "2026-07-01"}})");
    Game.Launch();
    Game.AdvanceClock(35 * 86400);
    // The theme is saved in one run and must be picked up by the next before the main scene
    // exists.
    Game.Set("CurrentTheme", static_cast<int>(velkit::ThemeType::Dark));
    Game.Kill();
    Logged.Clear();

    // Frame by frame, with time for the answer to come between them, so that the notice comes before the game has
    // finished loading.
    Game.Start();
    Game.Until([this] { return Logged.Has("Notice displayed.") || (std::this_thread::sleep_for(20ms), false); },
               "the notice", 200);
    ASSERT_EQ(Scenes::Find(app::MainSceneName), nullptr) << "the notice came only once the game had loaded";
    const auto* sheet = dynamic_cast<const ui::Panel*>(Node::Root().FindDescendant("Sheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Tint(), platform::sheet::DarkLook.Surface);
}

TEST_F(PublisherServicesTest, ThePrivacyNoticeSpeaksTheDevicesLanguageWhereThePublisherSendsNoWords) {
    Answer(200, R"({"privacyPolicy": {"Enable": true, "Id": "p3", "Date": "2026-07-01",
        "Header": {"EN": "New terms"}}})");
    // Runs before each launch, so the relaunch that shows the notice also sees a German device.
    Game.BeforeLaunch = [] { Device::Get().EditFacts().LanguageCode = "de"; };
    Game.Launch();
    Game.AdvanceClock(35 * 86400);
    Game.Relaunch();
    UntilNetwork([this] { return Logged.Has("Notice displayed."); });
    EXPECT_TRUE(Game.Shows("New terms")) << "the publisher's own words stand as sent";
    EXPECT_TRUE(Game.Shows("Wir haben unsere Datenschutzerklärung aktualisiert"));
    EXPECT_TRUE(Game.Shows("Erklärung ansehen"));
    Game.BeforeLaunch = nullptr;
}

} // namespace
} // namespace publisher

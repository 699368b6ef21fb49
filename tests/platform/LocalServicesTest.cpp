#include "drive/TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Fonts.h"
#include "platform/IAttribution.h"
#include "platform/ICallableFunctions.h"
#include "platform/IDocumentStore.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/ServiceSettings.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// TempFolder comes first among the bases because they are built in that order: Path() must already
// have its folder when EngineTest's options are filled in.
class LocalServicesTest : protected TempFolder, public EngineTest {
protected:
    LocalServicesTest() : EngineTest({.DataFolder = Path(), .SimulatedUtcStart = DateTime(2026, 6, 10)}) {}

    static IDocumentStore& Documents() { return Service<IDocumentStore>(); }

    // Two frames are the least an answer takes: the first commits the frame of the request, and
    // the service acts in the second. A failed request throws from Get, which is what the tests of
    // errors catch.
    template <class T> T Await(const Future<T>& answer) {
        Step(2);
        return answer.Get();
    }

    const DocumentPath Player{"UserState", "it's; me"};
};

TEST_F(LocalServicesTest, DocumentsMergeKeepTheirTypesAndOutliveTheRun) {
    Await(Documents().Commit({{Player, Json::Parse(R"({"Volume": 1.0, "Level": 3})")}}));
    Await(Documents().Commit({{Player, Json::Parse(R"({"Level": 4})")}}));
    // The first write of this batch is valid and the second is not an object. Level is still 4
    // after the relaunch, so a batch with one bad write stores none of them.
    EXPECT_ANY_THROW(Await(Documents().Commit({{Player, Json::Parse(R"({"Level": 5})")}, {Player, "no object"}})));
    Relaunch();
    // Volume was absent from the second commit and is kept, and it comes back as 1.0 rather than
    // 1, so the number's type outlives the file too.
    EXPECT_EQ(Await(Documents().Get(Player)).Fields->Dump(), R"({"Volume":1.0,"Level":4})");

    Await(Documents().Delete(Player));
    EXPECT_FALSE(Await(Documents().Get(Player)).Fields);
}

TEST_F(LocalServicesTest, AServiceActsOnlyAfterTheRequestsFrameIsCommitted) {
    Preferences().SetInt("Level", 1);
    const Future<> write = Documents().Commit({{Player, Json::Members{}}});
    Step();
    EXPECT_FALSE(write.IsDone());
    Step();
    EXPECT_TRUE(write.Succeeded());
}

TEST_F(LocalServicesTest, EveryStateAnswersAndLastsAcrossRuns) {
    ServiceSettings::SetState("documents", "slow");
    const auto slow = Documents().Get(Player);
    const float slowSeconds = ServiceSettings::SlowSeconds("documents");
    // The two waits land a tenth of a second before and after the set delay.
    Wait(slowSeconds - 0.1f);
    EXPECT_FALSE(slow.IsDone());
    Wait(0.2f);
    EXPECT_TRUE(slow.Succeeded());

    ServiceSettings::SetState("all", "offline");
    Relaunch();
    // Offline, a plain Get still answers from the cache, and only one that insists on the server
    // fails. That the state holds after Relaunch shows it was saved.
    EXPECT_TRUE(Await(Documents().Get(Player)).IsFromCache);
    EXPECT_THROW(Await(Documents().Get(Player, IDocumentStore::Source::Server)), ServiceError);

    ServiceSettings::SetState("documents", "Failing");
    EXPECT_THROW(Await(Documents().Get(Player)), ServiceError);
    EXPECT_THROW(ServiceSettings::SetState("document", "online"), ArgumentError);
    EXPECT_THROW(ServiceSettings::SetState("documents", "asleep"), ArgumentError);
}

TEST_F(LocalServicesTest, WrongSettingsAreLoggedAndLeaveServicesOnline) {
    // Broken JSON, a value of the wrong type and an unknown state: each is logged once, which
    // makes the three counted below.
    for (const char* text : {"{oops", R"({"documents": 7})", R"({"documents": {"state": "asleep"}})"}) {
        Files::Write(Path() + "/services.json", text);
        Relaunch();
        EXPECT_FALSE(Await(Documents().Get(Player)).IsFromCache);
    }
    EXPECT_EQ(Logged.Count("unreadable"), 3);
}

TEST_F(LocalServicesTest, ASettingsFileOrDocumentFarLongerThanAnyRealOneIsLoggedAndLeftUnread) {
    // The junk alone is as long as the limit, so the text around it takes the file past it. Had
    // the file been read, its offline state would make the answer below come from the cache.
    const std::string junk(Files::LongestSettingsBytes, 'x');
    const std::string settings = R"({"documents": "offline", "junk": ")" + junk + "\"}";
    Files::Write(Path() + "/services.json", settings);
    Relaunch();
    EXPECT_FALSE(Await(Documents().Get(Player)).IsFromCache);
    EXPECT_EQ(Files::Read(Path() + "/services.json"), settings) << "kept for the player to mend";

    // The commit itself does not throw; the document simply reads back without fields. Its log
    // entry is the second one, after that of the settings file.
    Await(Documents().Commit({{Player, Json::Members{{"Level", 3}, {"Junk", junk}}}}));
    EXPECT_FALSE(Await(Documents().Get(Player)).Fields);
    EXPECT_EQ(Logged.Count("longer than 8 MB"), 2);
}

TEST_F(LocalServicesTest, TheAttributionIdSurvivesAnEraseAndOpensOnlyTheAllowList) {
    const std::string id = Await(Service<IAttribution>().GetAdId());
    Preferences().DeleteAllUntilExit();
    Step();
    Relaunch();
    // Half a second of the new run, in which nothing may replace the saved id.
    Step(30);
    EXPECT_EQ(Await(Service<IAttribution>().GetAdId()), id);

    const auto isAllowed = [&] {
        const Json arguments = Json::Members{{"attributionId", id}};
        return Await(Service<ICallableFunctions>().Call("validateDebugger", arguments)).At("IsAllowed").AsBool();
    };
    EXPECT_FALSE(isAllowed());
    // The new list counts from the next call, with no relaunch between.
    ServiceSettings::Set("functions", "allowList", Json::Array{id});
    EXPECT_TRUE(isAllowed());
}

TEST_F(LocalServicesTest, RemoteValuesComeFromTheCacheUntilItExpires) {
    auto& remote = Service<IRemoteConfig>();
    const auto fetchBell = [&] {
        Await(remote.Fetch(300));
        Await(remote.Activate());
        return remote.GetText("Bell");
    };
    Await(remote.SetDefaults({{"Bell", "0"}}));
    EXPECT_EQ(fetchBell(), "0");
    Files::Write(Path() + "/remote-config.json", R"({"Bell": 1})");
    // The file has changed, but the values fetched a moment ago are good for 300 seconds, so the
    // default stands until the clock is moved on by that much.
    EXPECT_EQ(fetchBell(), "0");
    WallClock::SetUtcNow(WallClock::UtcNow().AddSeconds(300));
    EXPECT_EQ(fetchBell(), "1");
}

TEST_F(LocalServicesTest, EveryLanguageOfTheSheetsHasEveryTextAndAGlyphForEachLetter) {
    const auto texts = LoadConfig<OrderedMap<std::string, OrderedMap<std::string, std::string>>>("SheetTexts");
    ASSERT_EQ(texts.size(), 11u);
    const auto& [firstCode, first] = *texts.begin();
    for (const auto& [code, language] : texts) {
        // Equal counts together with every key of the first language mean the same set of keys, so
        // a surplus text is found as well as a lacking one.
        EXPECT_EQ(language.size(), first.size()) << code;
        for (const auto& [english, text] : first) {
            EXPECT_TRUE(language.Contains(english)) << code << " lacks " << english;
        }
        for (const auto& [english, text] : language) {
            for (const char32_t letter : DecodeUtf8(text)) {
                EXPECT_TRUE(Fonts::Get().Covers(letter)) << code << ": " << text;
            }
        }
    }
}

} // namespace

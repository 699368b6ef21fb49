/*
 * Takes remote payloads from publication to the typed record that a topic exposes. Fetch publishes
 * JSON text, asks the system to fetch and steps the engine; the tests then read the record through
 * the topic and count callbacks in Updates. A fetched set is held back until Initialize has run,
 * so most tests initialize before they fetch. Bad payloads, mirrored settings, nested paths and
 * late registration are checked against the same small record.
 */
#include "Velkit/Remote/RemoteConfigSystem.h"

#include "Velkit/Remote/RemoteTopic.h"
#include "platform/local/LocalRemoteConfig.h"
#include "support/ViewTest.h"

using namespace velkit;

namespace {

struct BellData : BaseRemoteData {
    int Rings = 1;
    int Pitch = 440;
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, Rings, Pitch);

    void Validate() const { Require(Rings > 0, "Rings must be positive"); }
};

class RemoteConfigTest : public ViewTest {
protected:
    static RemoteConfigSystem& Remote() { return Systems().RemoteConfigSystem(); }

    void Fetch(const std::string& topic, const std::string& payload) {
        platform::LocalRemoteConfig::Publish(topic, payload);
        Remote().FetchCloudRemoteConfigs();
        // The outcome of a fetch is read only after these steps, so a test must not look at the
        // record between the request and here.
        Step(3);
    }

    void Register() {
        Bell.Register({}, [this](const BellData&) { ++Updates; });
    }

    RemoteTopic<BellData> Bell{"Bell"};
    int Updates = 0;
};

TEST_F(RemoteConfigTest, AFetchedSetWaitsForInitializeAndIsAppliedOnlyWhenItChanges) {
    Register();
    Fetch("Bell", R"({"Rings": 3})");
    EXPECT_TRUE(Remote().IsConfigPassDone());
    EXPECT_EQ(Updates, 0);

    Remote().Initialize();
    // Fetching the same payload again must not count as a change: the held set and this one
    // together give a single update. Pitch is absent from both, so it keeps its default of 440.
    Fetch("Bell", R"({"Rings": 3})");
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(Bell->Rings, 3);
    EXPECT_EQ(Bell->Pitch, 440);
}

TEST_F(RemoteConfigTest, ABadPayloadKeepsItsRecordAndTheOtherTopicsGoOn) {
    RemoteTopic<BellData> other{"Other"};
    Register();
    other.Register({});
    Remote().Initialize();
    Fetch("Bell", R"({"Rings": 3})");
    int pitch = 500;
    // Broken JSON, a root that is no object, a wrong type, and a value that Validate refuses. The
    // last two carry a well-formed Pitch of 1, so a Pitch still at 440 shows that a payload is
    // taken whole or not at all.
    for (const char* payload : {"{not json", "[]", R"({"Pitch": 1, "Rings": "x"})", R"({"Pitch": 1, "Rings": 0})"}) {
        // Published without a fetch of its own, so that the bad Bell payload and the good Other
        // payload arrive in the same pass. Other's Pitch runs from 501 to 504 to prove that each
        // pass reached it.
        platform::LocalRemoteConfig::Publish("Bell", payload);
        Fetch("Other", fmt::format(R"({{"Pitch": {}}})", ++pitch));
        EXPECT_EQ(Bell->Rings, 3) << payload;
        EXPECT_EQ(Bell->Pitch, 440) << payload;
        EXPECT_EQ(other->Pitch, pitch);
    }
    EXPECT_EQ(Logged.Count("The remote payload of Bell was ignored"), 4);
}

TEST_F(RemoteConfigTest, AMirroredTopicStartsFromItsSettingsAndWritesOnlySoundPayloadsBack) {
    struct Tuning {
        int Peals = 6;
        int Tone = 300;
    } tuning;
    // Each visit pairs a record field with a setting. Registering fills the record from the
    // settings, giving 6 and 300 instead of the defaults 1 and 440; a sound payload later flows
    // the other way.
    Bell.RegisterMirror(
        [&tuning](auto& data, auto visit) {
            visit(data.Rings, tuning.Peals);
            visit(data.Pitch, tuning.Tone);
        },
        [this](const BellData&) { ++Updates; });
    EXPECT_EQ(Bell->Rings, 6);
    EXPECT_EQ(Bell->Pitch, 300);

    Remote().Initialize();
    Fetch("Bell", R"({"Rings": 2})");
    EXPECT_EQ(tuning.Peals, 2);
    EXPECT_EQ(tuning.Tone, 300);
    // Rings of 0 fails Validate, so the Pitch of 1 beside it must not reach Tone either, and no
    // callback is made.
    Fetch("Bell", R"({"Rings": 0, "Pitch": 1})");
    EXPECT_EQ(tuning.Peals, 2);
    EXPECT_EQ(tuning.Tone, 300);
    EXPECT_EQ(Updates, 1);
}

TEST_F(RemoteConfigTest, LateSubscribersGetTheirPathAtOnceAndOnceOnly) {
    Remote().Initialize();
    Fetch("Bell", R"({"Rings": 2, "Tower": {"Rings": 9}})");
    RemoteTopic<BellData> tower{"Bell", "Tower"};
    RemoteTopic<BellData> absent{"Bell", "Cellar"};
    // The payload is already there, so registering alone must fill the record. Tower reads the
    // nested 9 and not the outer 2, while the missing Cellar leaves the default of 1.
    tower.Register({});
    absent.Register({});
    EXPECT_EQ(tower->Rings, 9);
    EXPECT_EQ(absent->Rings, 1);

    Register();
    Register();
    // Cleared so that only the next fetch counts; two registrations of one topic must then give
    // one callback, not two.
    Updates = 0;
    Fetch("Bell", R"({"Rings": 4})");
    EXPECT_EQ(Updates, 1);

    Remote().Unsubscribe(Bell);
    Fetch("Bell", R"({"Rings": 5})");
    // An unsubscribed topic keeps its last record, here 4, and doesn't fall back to defaults.
    EXPECT_EQ(Bell->Rings, 4);
}

TEST_F(RemoteConfigTest, AnUnreadableStoredSetCountsAsNone) {
    // The array is never closed, so it can't be parsed. It has to be stored before Initialize,
    // which must survive it and log a line.
    DBString("RemoteConfig").SetValue("[1, 2");
    Register();
    Remote().Initialize();
    EXPECT_EQ(Updates, 0);
    EXPECT_TRUE(Logged.Has("The stored remote configuration is unreadable"));
}

} // namespace

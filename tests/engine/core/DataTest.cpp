/*
 * Covers the plain data helpers: records filled from JSON, JSON values themselves, dates, seeded
 * random numbers and links handed to the system. Records are compared through ToJson, so the
 * macros that list their fields serve both the reading and the checking. The fixture supplies the
 * log, the owner for subscriptions and the relaunch that restarts the random sequence.
 */
#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using DataTest = EngineTest;

// Furious follows Cross and so is 11. Names are accepted when reading, but the number is what
// ToJson writes.
NAMED_ENUM(Mood, Calm, Cross = 10, Furious);

struct Limits {
    int Low = 1;
    int High = 2;
    RECORD_FIELDS(Low, High);
};

struct Tuning {
    float Speed = 0.1f;
    Limits Range;
    std::vector<Mood> Moods{Mood::Calm, Mood::Cross};
    RECORD_FIELDS(Speed, Range, Moods);
};

TEST_F(DataTest, PopulatingMergesObjectsAndReplacesArrays) {
    Tuning tuning;
    // The key "range" finds Range despite its case, 5.0 is accepted for an int, and Low keeps its
    // 1 because the text does not mention it. The unknown key is ignored here but throws under
    // RejectUnknownKeys.
    ASSERT_TRUE(TryPopulate(tuning, R"({"range": {"High": 5.0}, "Moods": ["Furious"], "Other": 1})", "tuning"));
    EXPECT_EQ(ToJson(tuning).Dump(), R"({"Speed":0.1,"Range":{"Low":1,"High":5},"Moods":[11]})");
    EXPECT_THROW(Populate(tuning, Json::Parse(R"({"Range": {"Hihg": 1}})"), {.RejectUnknownKeys = true}), JsonError);
}

TEST_F(DataTest, WrongTextLeavesTheRecordUntouched) {
    // Several texts open with a valid Speed of 9, so a reader that wrote fields as it went would
    // leave that 9 behind. The faults include a string for a number, an int above 2147483647, a
    // number no Mood has, a float out of range and nesting 100000 deep.
    const std::string texts[] = {R"({"Speed": 9, "Range": {"High": "5"}})",
                                 R"({"Speed": 9, "Range": {"High": 3000000000}})",
                                 R"({"Speed": 9, "Moods": [1]})",
                                 R"({"Speed": 1e39})",
                                 R"({"Speed": 9} trailing)",
                                 "[]",
                                 "",
                                 std::string(100000, '[')};
    for (const std::string& text : texts) {
        Tuning tuning;
        EXPECT_FALSE(TryPopulate(tuning, text, "tuning")) << text.substr(0, 60);
        EXPECT_EQ(ToJson(tuning), ToJson(Tuning()));
    }
    EXPECT_EQ(Logged.Count("tuning is unreadable"), std::ssize(texts));
}

TEST_F(DataTest, JsonKeepsOrderAndFloatsAndComparesDeeply) {
    const Json json = Json::Parse(R"({"b": [1, {"c": 1.0}], "a": null})");
    EXPECT_EQ(json.Dump(), R"({"b":[1,{"c":1.0}],"a":null})");
    // Equality ignores the order of keys, although Dump keeps it.
    EXPECT_EQ(json, Json::Parse(R"({"a": null, "b": [1, {"c": 1.0}]})"));
    EXPECT_NE(json, Json::Parse(R"({"a": null, "b": [1, {"c": 2.0}]})"));
    EXPECT_EQ(json.Select("$.b[1].c")->AsInt(), 1);
    EXPECT_EQ(json.Select("b[2].c"), nullptr);
}

TEST_F(DataTest, TheCalendarKnowsShortMonthsAndItsOwnEnds) {
    // There is no 31 February, so the day is cut to the month's last, the 29th in the leap year
    // 2024.
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-2), DateTime(2023, 11, 15));
    // 01:30 at two hours ahead of UTC is 23:30 on the day before, which crosses into February.
    EXPECT_EQ(DateTime::Parse("2026-03-01T01:30:00.25+02:00")->ToRoundTripUtc(), "2026-02-28T23:30:00.2500000Z");
    EXPECT_FALSE(DateTime::Parse("2026-02-30"));
    // Both steps go far beyond the calendar and stop at its last year instead of overflowing.
    EXPECT_EQ(DateTime::FromEpochSeconds(INT64_MAX).AddDays(1e30).Year(), 9999);
    // Rounding goes down, not towards zero: one millisecond before the epoch lies in second -1.
    EXPECT_EQ(DateTime::FromEpochMilliseconds(-1).EpochSeconds(), -1);
}

TEST_F(DataTest, RandomIntegersExcludeTheTopAndRepeatFromTheirSeed) {
    const auto draw = [] {
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return Rng().Range(-1, 2); });
        return numbers;
    };
    const auto first = draw();
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-1, 0, 1}));
    EXPECT_NE(draw(), first);
    Relaunch();
    EXPECT_EQ(draw(), first);
}

TEST_F(DataTest, OnlyWebAndMailLinksAreOpened) {
    for (const char* link : {"https://a.example/x?y=1", "HTTP://a.example", "mailto:a@b.example?subject=Hi%20you"}) {
        EXPECT_TRUE(Device::Get().OpenLink(link)) << link;
    }
    for (const char* link : {"file:///etc/passwd", "--help", "https://", "http:///x", "https://a.example/ --x", ""}) {
        EXPECT_FALSE(Device::Get().OpenLink(link)) << link;
    }
}

TEST_F(DataTest, ALinkReachesTheSystemWithWhatAUrlMayNotHoldEncoded) {
    std::vector<std::string> opened;
    Device::Get().LinkOpened.Subscribe(Owner, [&](const std::string& link) { opened.push_back(link); });
    // The percent sign of %20 is left alone, so an encoded link is not encoded twice. Other bytes
    // are encoded singly: the é is two bytes in UTF-8 and becomes %C3%A9.
    const std::pair<std::string, std::string> cases[] = {
        {"https://a.example/p?q=1&r=$(x);s#t%20", "https://a.example/p?q=1&r=$(x);s#t%20"},
        {R"(https://a.example/"<>\^`{|})", "https://a.example/%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"https://a.example/caf\xC3\xA9", "https://a.example/caf%C3%A9"},
        {"mailto:a@b.example?subject=`x`", "mailto:a@b.example?subject=%60x%60"},
    };
    for (const auto& [link, handedOver] : cases) {
        ASSERT_TRUE(Device::Get().OpenLink(link)) << link;
        EXPECT_EQ(opened.back(), handedOver);
    }
}

} // namespace
} // namespace engine

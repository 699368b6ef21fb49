/*
 * Checks variables that are stored under a key, from single values to import and export as JSON. A
 * holder such as DBInt finds its variable by key through the manager, and a change reaches the
 * preferences at once. Tests either use keys that already exist or define their own, then look at
 * both the value in memory and the stored entry. Bad input is expected to leave the old or default
 * value in place and a line in the log.
 */
#include "Velkit/Variables/Array.h"
#include "Velkit/Variables/DBVariable.h"
#include "Velkit/Variables/Database.h"
#include "Velkit/Variables/Scrambler.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

using namespace velkit;

namespace {

class VariablesTest : public EngineTest {
protected:
    template <class T> static std::shared_ptr<StoredVariable<T>> Define(const std::string& key, T defaultValue) {
        auto variable = std::make_shared<StoredVariable<T>>(key, DBCollection::Others, defaultValue);
        // Tracking makes the variable known to the manager under its key; import and export reach
        // it that way.
        DBManager::TrackVariable(variable, key);
        return variable;
    }
};

TEST_F(VariablesTest, HoldersOfOneKeyShareAValueAndAnUnknownKeyIsRefused) {
    DBInt one{"CurrentLevel"};
    const DBInt other{"CurrentLevel"};
    one.SetValue(12);

    EXPECT_EQ(other.GetValue(), 12);
    EXPECT_EQ(Preferences().GetInt("CurrentLevel"), 12);
    EXPECT_THROW(DBInt{"NoSuchKey"}, AssetError);
    EXPECT_THROW(DBBool{"CurrentLevel"}, AssetError);
}

TEST_F(VariablesTest, TheClosedGateStopsOnlyThePlainSetter) {
    DBInt level{"CurrentLevel"};
    DBManager::SetWriteGateOpen(false);
    // With the gate closed, SetValue neither changes the value nor writes an entry, and it does
    // not throw. ApplyChange goes through all the same.
    level.SetValue(5);
    EXPECT_EQ(level.GetValue(), 0);
    EXPECT_FALSE(Preferences().HasKey("CurrentLevel"));

    level.ApplyChange(5);
    EXPECT_EQ(Preferences().GetInt("CurrentLevel"), 5);
    level.ApplyChange(INT32_MAX);
    EXPECT_EQ(level.GetValue(), INT32_MAX);
}

TEST_F(VariablesTest, LongsAreStoredScrambledAndUnreadableEntriesCountAsAbsent) {
    Define<int64_t>("Time", 0)->SetValue(-9'000'000'000);
    EXPECT_NE(Preferences().GetString("Time"), "-9000000000");
    // A new variable on the same key takes the stored value over its default 7. The number needs
    // more than 32 bits.
    EXPECT_EQ(StoredVariable<int64_t>("Time", DBCollection::Local, 7).Value, -9'000'000'000);

    Preferences().SetString("Time", "\xFF junk");
    EXPECT_EQ(StoredVariable<int64_t>("Time", DBCollection::Local, 7).Value, 7);
    // The same text entry does not serve an int32 either, so both fall back to 7, and the log gets
    // two lines.
    EXPECT_EQ(StoredVariable<int32_t>("Time", DBCollection::Local, 7).Value, 7);
    EXPECT_EQ(Logged.Count("unreadable"), 2);
}

TEST_F(VariablesTest, ScramblingTwiceGivesTheTextBackWhateverTheKey) {
    // Characters are XORed with the key, of which the bits above the low 16 do not count. Here
    // that leaves 1: '1' (0x31) becomes '0', and '2' (0x32) becomes '3'.
    EXPECT_EQ(Utility::Encrypt("12", 0x10001), "03");
    // Adding 0 makes '1' an int, as the list needs a single type. That key turns the character '1'
    // into a zero, and 0xDC31 turns it into 0xDC00, half of a surrogate pair; both must survive
    // the way back.
    for (const int key : {0, '1' + 0, 0x7F0, 0xD800, 0xDC31, -1}) {
        for (const std::string text : {"-1234567890", "é矢😀"}) {
            EXPECT_EQ(Utility::Encrypt(Utility::Encrypt(text, key), key), text) << key;
        }
    }
}

TEST_F(VariablesTest, ImportTakesEachTypeByItsOwnRules) {
    struct Case {
        const char* Key;
        Json Imported;
        Json Exported;
    };
    Define<int32_t>("Int", 4);
    Define<bool>("Bool", false);
    Define<float>("Float", 0.5f);
    Define<int64_t>("Long", 0);
    Define<std::string>("Text", "kept");
    // Rows run in order and build on each other, so a refused import exports the value left before
    // it. Int refuses text and 2.0, Bool takes 1 and true as true but 2 as false, and Long cuts
    // 2.75 to 2.
    for (const auto& [key, imported, exported] : std::vector<Case>{{"Int", "9", 4},
                                                                   {"Int", 2.0, 4},
                                                                   {"Int", 9, 9},
                                                                   {"Bool", 1, 1},
                                                                   {"Bool", nullptr, 1},
                                                                   {"Bool", 2, 0},
                                                                   {"Bool", true, 1},
                                                                   {"Float", 5'000'000'000, 0.5},
                                                                   {"Float", 3, 3.0},
                                                                   {"Long", 2.75, 2},
                                                                   {"Long", 5'000'000'000, 5'000'000'000},
                                                                   {"Text", 1, "kept"},
                                                                   {"Text", "new", "new"}}) {
        DBManager::LoadJsonData(Json::Members{{key, imported}});
        // Comparing dumps keeps 3 and 3.0 apart.
        EXPECT_EQ(DBManager::GetJsonData(DBCollection::Others).At(key).Dump(), exported.Dump()) << imported.Dump();
    }
}

TEST_F(VariablesTest, AnEntryOutOfRangeIsSkippedAndTheRestIsImported) {
    const auto time = Define<int64_t>("Time", 3);
    DBManager::LoadJsonData(Json::Parse(
        R"({"TotalStars": 5000000000, "Huge": 5000000000, "Time": 1e30, "List": [], "New": true, "CurrentLevel": 8})"));

    EXPECT_EQ(DBInt{"TotalStars"}.GetValue(), 0);
    EXPECT_EQ(time->Value, 3);
    EXPECT_EQ(DBInt{"CurrentLevel"}.GetValue(), 8);
    EXPECT_EQ(Preferences().GetInt("New"), 1);
    // TotalStars, Huge and Time fail on range. List is logged in other words, without the colon,
    // so it is not among the 3.
    EXPECT_EQ(Logged.Count("Error saving data : "), 3);
    EXPECT_TRUE(Logged.Has("[ERR][DBM] Error saving data List"));
}

TEST_F(VariablesTest, AnExportOverTheLimitLosesItsLargestValue) {
    Json map = Json::Members{{"Small", "abc"}, {"Big", ""}};
    // This is the space left while Big is empty, so filling it lands exactly on the limit, which
    // is still allowed. One more letter in Small goes over, and Big is dropped as the largest
    // value, although Small is the one that grew.
    const std::size_t room = DBManager::PerDocumentSizeLimitInBytes - DBManager::GetDocumentSizeInBytes(map);
    map["Big"] = std::string(room, 'x');
    DBManager::RemoveBloatedData(map);
    EXPECT_TRUE(map.Find("Big"));

    map["Small"] = "abcd";
    DBManager::RemoveBloatedData(map);
    EXPECT_EQ(map.Dump(), R"({"Small":"abcd"})");
}

TEST_F(VariablesTest, AnArrayAddsAnItemOnceButInsertsFreely) {
    ArrayInt array;
    EXPECT_TRUE(array.Add(1));
    EXPECT_FALSE(array.Add(1));
    array.InsertAtIndex(0, 1);
    // Remove takes out one of the two equal items, not both.
    EXPECT_TRUE(array.Remove(1));
    EXPECT_EQ(array.Count(), 1);
    EXPECT_THROW(array.InsertAtIndex(2, 0), std::out_of_range);
}

} // namespace

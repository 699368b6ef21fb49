#include "engine/storage/Preferences.h"

#include "engine/core/Files.h"
#include "engine/storage/DataFolderLock.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <csignal>
#include <sys/resource.h>

using namespace engine;

namespace {

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _limit{};
};

class PreferencesTest : protected TempFolder, public EngineTest {
protected:
    PreferencesTest() : EngineTest({.DataFolder = Path()}) {}

    std::string File() const { return Path() + "/preferences.db"; }
};

TEST_F(PreferencesTest, AFramesWritesAreKeptTogetherOrNotAtAll) {
    Preferences().SetInt("Level", 3);
    Preferences().SetFloat("Volume", 1.0f);
    Preferences().SetString("Name", std::string("a\0'b", 4));
    Step();
    Preferences().SetInt("Level", 4);
    Preferences().DeleteKey("Name");
    Relaunch();

    EXPECT_EQ(Preferences().GetInt("Level"), 3);
    EXPECT_EQ(Preferences().FindFloat("Volume"), 1.0f);
    EXPECT_EQ(Preferences().FindInt("Volume"), std::nullopt);
    EXPECT_EQ(Preferences().GetString("Name"), std::string("a\0'b", 4));

    Preferences().SetInt("Level", 5);
    Engine::Current().SetPaused(true);
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("Level"), 5);
}

TEST_F(PreferencesTest, LongsKeepEpochSecondsPast2038AndReadWhatIntsWrote) {
    constexpr int64_t In2100 = 4'102'444'800;
    const std::string file = Path() + "/longs.db";
    {
        PreferenceStore store(file);
        store.SetLong("late", In2100);
        store.SetInt("small", -7);
        ASSERT_TRUE(store.Commit());
    }
    const PreferenceStore store(file);
    EXPECT_EQ(store.GetLong("late"), In2100);
    EXPECT_EQ(store.GetLong("small"), -7);
    EXPECT_EQ(store.GetInt("late", 1), 1) << "too large for an int, so absent as one";
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheGameStartsFresh) {
    for (const char* aside : {".damaged", ".damaged-2"}) {
        Preferences().SetInt("Level", 3);
        Step();
        Relaunch();
        std::string bytes = *Files::Read(File());
        const std::size_t from = std::string_view(aside) == ".damaged" ? 0 : 4096;
        bytes.replace(from, 64, 64, 'x');
        Files::Write(File(), bytes);

        EXPECT_FALSE(Preferences().HasKey("Level"));
        EXPECT_EQ(Files::Read(File() + aside), bytes);
    }
    EXPECT_EQ(Logged.Count("is damaged"), 2);
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndSavingResumes) {
    Preferences().SetInt("Level", 3);
    Step();
    Relaunch();
    int levelOnFullDisk = 0;
    {
        const FullDisk full;
        levelOnFullDisk = Preferences().GetInt("Level");
        Preferences().SetInt("Coins", 50);
        Step(5);
    }
    EXPECT_EQ(Logged.Count("Cannot save"), 1);
    Step();
    Relaunch();

    EXPECT_EQ(levelOnFullDisk, 3);
    EXPECT_EQ(Preferences().GetInt("Level"), 3);
    EXPECT_EQ(Preferences().GetInt("Coins"), 50);
}

TEST_F(PreferencesTest, NothingIsWrittenAfterTheFinalErase) {
    Preferences().SetInt("Level", 3);
    Step();
    Preferences().DeleteAllUntilExit();
    Preferences().SetInt("Lives", 4);
    Engine::Current().Quit();
    Relaunch();

    EXPECT_FALSE(Preferences().HasKey("Level"));
    EXPECT_FALSE(Preferences().HasKey("Lives"));
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    Preferences();
    EXPECT_THROW(DataFolderLock{Path()}, std::runtime_error);
    Relaunch();
    EXPECT_NO_THROW(DataFolderLock{Path()});
}

} // namespace

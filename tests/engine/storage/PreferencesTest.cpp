/*
 * Checks what outlives the game in its data folder, and who may open it. Most tests write through
 * Preferences(), let Step end a frame, which saves, and use Relaunch to read back what reached the
 * disk. Others open a PreferenceStore or a DataFolderLock directly, in a scope of its own so that
 * it is closed before the next one opens. Full disks, damaged bytes and closed permissions supply
 * the failures.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Files.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/SqlDatabase.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace engine;

namespace {

// The folder comes first among the bases, so that it exists when EngineTest is given its path and
// goes after the engine has ended.
class PreferencesTest : protected TempFolder, public EngineTest {
protected:
    PreferencesTest() : EngineTest({.DataFolder = Path()}) {}

    std::string File() const { return Path() + "/preferences.db"; }
};

TEST_F(PreferencesTest, AFramesWritesAreKeptTogetherOrNotAtAll) {
    Preferences().SetInt("Level", 3);
    Preferences().SetFloat("Volume", 1.0f);
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The quote is there because it would end a string in SQL.
    Preferences().SetString("Name", std::string("a\0'b", 4));
    Step();
    // No frame ends after these two changes, so Relaunch loses both: Level is still 3 and Name is
    // still there.
    Preferences().SetInt("Level", 4);
    Preferences().DeleteKey("Name");
    Relaunch();

    EXPECT_EQ(Preferences().GetInt("Level"), 3);
    EXPECT_EQ(Preferences().FindFloat("Volume"), 1.0f);
    EXPECT_EQ(Preferences().FindInt("Volume"), std::nullopt);
    EXPECT_EQ(Preferences().GetString("Name"), std::string("a\0'b", 4));

    Preferences().SetInt("Level", 5);
    // Pausing saves by itself, with no Step.
    Engine::Current().SetPaused(true);
    Relaunch();
    EXPECT_EQ(Preferences().GetInt("Level"), 5);
}

TEST_F(PreferencesTest, LongsKeepEpochSecondsPast2038AndReadWhatIntsWrote) {
    // Past the largest 32-bit int, 2,147,483,647, so GetInt must give its fallback of 1 and not a
    // cut-off number.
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
        // The first pass spoils the start of the file; the second leaves the first 4096 bytes
        // whole and spoils what follows. The file has to be at least that long, or replace throws.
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
        // The first use since Relaunch, so the save is also opened while the disk is full.
        levelOnFullDisk = Preferences().GetInt("Level");
        Preferences().SetInt("Coins", 50);
        Step(5);
    }
    // One message for five frames. Coins stays in memory meanwhile, and the next Step writes it.
    EXPECT_EQ(Logged.Count("Cannot save"), 1);
    Step();
    Relaunch();

    EXPECT_EQ(levelOnFullDisk, 3);
    EXPECT_EQ(Preferences().GetInt("Level"), 3);
    EXPECT_EQ(Preferences().GetInt("Coins"), 50);
}

TEST_F(PreferencesTest, OnATightDiskTheJournalIsEmptiedAndSavingGoesOn) {
    std::string save(40'000, 'a');
    Preferences().SetString("Save", save);
    Step();
    Relaunch();
    // Room beside the file for a few saves, but less than the journal may take before it is folded back.
    const uintmax_t capacityBytes = SmallDisk::UsedBytes(Path()) + 160 * 1024;
    const SmallDisk disk(Path(), capacityBytes);
    // Twenty-five saves of 40,000 bytes come to 1,000,000, against 163,840 to spare, so the
    // journal has to be emptied on the way.
    for (char frame = 'b'; frame <= 'z'; ++frame) {
        std::ranges::fill(save, frame);
        Preferences().SetString("Save", save);
        Step();
    }
    EXPECT_EQ(Logged.Count("Cannot save"), 0);
    EXPECT_LE(SmallDisk::UsedBytes(Path()), capacityBytes);
    Relaunch();
    EXPECT_TRUE(Preferences().GetString("Save") == save) << "the last save, of z";
}

TEST_F(PreferencesTest, NothingIsWrittenAfterTheFinalErase) {
    Preferences().SetInt("Level", 3);
    Step();
    // Neither the value set after this nor Quit may put anything back.
    Preferences().DeleteAllUntilExit();
    Preferences().SetInt("Lives", 4);
    Engine::Current().Quit();
    Relaunch();

    EXPECT_FALSE(Preferences().HasKey("Level"));
    EXPECT_FALSE(Preferences().HasKey("Lives"));
}

/// Keeps a file from being written while it lives, even for an account that may write anything.
class ReadOnlyFile {
public:
    // The mode comes first, as an immutable file refuses a change of mode; the destructor undoes
    // the two in reverse. The file has to exist already.
    explicit ReadOnlyFile(std::string file) : _file(std::move(file)) {
        std::filesystem::permissions(_file, std::filesystem::perms(0444));
        _binds = SetImmutable(true);
    }
    ~ReadOnlyFile() {
        if (_binds) {
            SetImmutable(false);
        }
        std::filesystem::permissions(_file, std::filesystem::perms(0644));
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    /// Whether the file is closed to this account: not so for one that may write anything, where the container it
    /// runs in does not let it set the immutable flag either.
    bool Binds() const { return _binds; }

private:
    /// The mode binds every account but the one that may write anything, which only this flag stops.
    bool SetImmutable(bool immutable) const {
        // Any other account is bound by the mode alone, so there is no flag to set.
        if (geteuid() != 0) {
            return true;
        }
        const int descriptor = open(_file.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool isSet = false;
        if (descriptor < 0 || ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) {
            ADD_FAILURE() << "cannot read the flags of " << _file;
        } else {
            // Setting replaces the whole set of flags, which is why they are read first and one
            // bit changed. A refusal to set is returned and not reported as a failure, so that the
            // test can be skipped.
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            isSet = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(descriptor);
        return isSet;
    }

    std::string _file;
    bool _binds = false;
};

TEST_F(PreferencesTest, ASaveThatCannotBeOpenedIsRefusedInWordsThatSayWhy) {
    {
        PreferenceStore store(File());
        store.SetInt("Level", 3);
        ASSERT_TRUE(store.Commit());
    }
    const auto refusal = [this] {
        try {
            const PreferenceStore store(File());
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no refusal");
    };
    {
        // A backup tool, or a terminal, that has the save open.
        const SqlDatabase other(File(), "SELECT 1");
        EXPECT_EQ(refusal(), "Cannot read " + File() + ": another program is using it");
    }
    // The other connection is closed by now, and the refusal has left the save as it was. This
    // store ends with the statement, before the file is made read-only.
    EXPECT_EQ(PreferenceStore(File()).GetInt("Level"), 3);

    const ReadOnlyFile readOnly(File());
    if (!readOnly.Binds()) {
        GTEST_SKIP() << "this account writes to a read-only file and may not set the immutable flag";
    }
    EXPECT_THAT(refusal(), testing::StartsWith("Cannot write to " + File() + ": "));
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    // Called for the lock it takes on the folder, which Relaunch gives up again.
    Preferences();
    EXPECT_THROW(DataFolderLock{Path()}, std::runtime_error);
    Relaunch();
    EXPECT_NO_THROW(DataFolderLock{Path()});
}

TEST(DataFolderLockTest, TheFolderIsMadeForItsOwnerAloneAndMustBeWritable) {
    const TempFolder temp;
    const std::filesystem::path parent = temp.Path() + "/share";
    std::filesystem::create_directory(parent);
    std::filesystem::permissions(parent, std::filesystem::perms(0755));
    for (const char* name : {"Quivarn", "Again/"}) {
        {
            const DataFolderLock lock(parent / name);
        }
        EXPECT_EQ(std::filesystem::status(parent / name).permissions(), std::filesystem::perms::owner_all) << name;
    }
    EXPECT_EQ(std::filesystem::status(parent).permissions(), std::filesystem::perms(0755));

    // Whoever runs as root may write anywhere.
    if (geteuid() != 0) {
        // Read and enter, but not write. The full mode is given back afterwards, as nothing in a
        // folder without write permission can be removed.
        std::filesystem::permissions(parent / "Quivarn", std::filesystem::perms(0500));
        try {
            const DataFolderLock lock(parent / "Quivarn");
            ADD_FAILURE() << "a folder that cannot be written was taken";
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Cannot write to " + (parent / "Quivarn").string()));
        }
        std::filesystem::permissions(parent / "Quivarn", std::filesystem::perms::owner_all);
    }
}

TEST(DataFolderLockTest, AnOpenFolderThatHoldsTheSaveOrIsTheGamesOwnIsClosedToOthers) {
    const TempFolder temp;
    using std::filesystem::perms;
    // A folder of mode 0755 is narrowed to its owner if it holds the save or is passed as the
    // game's own; failing both, it is left alone. One that all may write to, 01777, keeps its mode
    // in either case.
    const struct {
        const char* Name;
        perms Before;
        bool HoldsSave;
        bool IsOwn;
        perms After;
    } cases[] = {
        {"from an earlier version", perms(0755), true, false, perms::owner_all},
        {"not the game's", perms(0755), false, false, perms(0755)},
        {"the game's own, made before its first start", perms(0755), false, true, perms::owner_all},
        {"shared by all", perms(01777), true, false, perms(01777)},
        {"the game's own, but shared by all", perms(01777), false, true, perms(01777)},
    };
    for (const auto& folderCase : cases) {
        const std::filesystem::path folder = temp.Path() + "/" + folderCase.Name;
        std::filesystem::create_directory(folder);
        if (folderCase.HoldsSave) {
            Files::Write((folder / DataFolderLock::SaveFileName).string(), "saved");
        }
        // Set apart from the creation, whose mode the umask would cut down.
        std::filesystem::permissions(folder, folderCase.Before);
        { const DataFolderLock lock(folder, folderCase.IsOwn); }
        EXPECT_EQ(std::filesystem::status(folder).permissions(), folderCase.After) << folderCase.Name;
        // Taking the lock neither changes a save nor makes one.
        EXPECT_EQ(Files::Read((folder / DataFolderLock::SaveFileName).string()),
                  folderCase.HoldsSave ? std::optional<std::string>("saved") : std::nullopt);
    }
}

} // namespace

/*
 * Plays on a disk that is full or small and checks that progress is kept where it can be and that
 * the player is told once when it cannot. FullDisk and SmallDisk set the conditions, the first for
 * as long as its object lives, and a relaunch then shows what was really saved.
 */
#include "Velkit/Floater/GameFloaterView.h"
#include "Velkit/UI/Views.h"
#include "Velkit/Variables/SaveFailureNotice.h"
#include "engine/core/Engine.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/SmallDisk.h"

using namespace velkit;

namespace {

class SavingTest : public GameTest {
protected:
    /// Counts each time the no-space toast comes up, frame by frame.
    void CountToasts() {
        engine::Engine::Current().On(engine::Phase::Commit).Subscribe(Owner, [this] {
            const bool isShown = Game.IsOpen(Views::GameFloaterView) && Game.Shows("free space");
            Toasts += isShown && !std::exchange(_wasShown, isShown);
            // The && above skips the exchange on frames without the toast, so the flag is cleared
            // here. Otherwise a second toast would go uncounted.
            _wasShown = isShown;
        });
    }

    int Toasts = 0;

private:
    bool _wasShown = false;
};

TEST_F(SavingTest, AFullDiskIsToldOnceUntilSavingHasWorkedAgain) {
    Game.ExpectError("Cannot save to");
    Game.Launch();
    Game.Play(1);
    CountToasts();
    {
        const FullDisk full;
        Game.Play(2);
        EXPECT_EQ(Toasts, 1);
    }
    Game.Play(1);
    EXPECT_EQ(Toasts, 1) << "saving works again";
    // Taken while saving works. The win that follows on the full disk must be missing after the
    // relaunch.
    const engine::Json level = Game.Get("CurrentLevel");
    {
        const FullDisk full;
        Game.Play(1);
        EXPECT_EQ(Toasts, 2);
    }
    Game.Kill();
    Game.Launch();
    EXPECT_EQ(Game.Get("CurrentLevel"), level) << "what was saved before the disk filled up stays";
}

TEST_F(SavingTest, TheNoticeStaysLongEnoughToReadOrUntilTapped) {
    Game.ExpectError("Cannot save to");
    Game.Launch();
    Game.Play(1);
    const auto isShown = [this] { return Game.IsOpen(Views::GameFloaterView) && Game.Shows("free space"); };
    const auto failToSave = [this, &isShown] {
        const FullDisk full;
        // Changes the value each time, so that there is something new to save.
        Game.Set("TotalStars", Game.Get("TotalStars").AsInt() + 1);
        Game.Until(isShown, "the notice");
    };
    failToSave();
    // The first wait ends one fade short of the reading time, the second one fade past it, so the
    // notice must close between the two.
    Game.Wait(SaveFailureNotice::ReadSeconds - GameFloaterView::FadeSeconds);
    EXPECT_TRUE(isShown()) << "still there to be read";
    Game.Wait(2 * GameFloaterView::FadeSeconds);
    EXPECT_FALSE(Game.IsOpen(Views::GameFloaterView));

    failToSave();
    Game.Tap("GameFloaterView/Dismiss");
    Game.Wait(2 * GameFloaterView::FadeSeconds);
    EXPECT_FALSE(Game.IsOpen(Views::GameFloaterView)) << "closed by the tap";
}

TEST_F(SavingTest, OnASmallDiskPlayGoesOnSavingWhileTheDatabasesFit) {
    constexpr uintmax_t CapacityBytes = 2 * 1024 * 1024;
    // Each journal is folded back long before it could take a disk of this size.
    constexpr uintmax_t JournalBytes = 512 * 1024;
    constexpr int Levels = 160;
    const SmallDisk disk(Data.Path(), CapacityBytes);
    Game.Launch();
    CountToasts();
    // Long enough for the analytics logs to have filled the disk, had they not left the databases their room.
    for (int played = 0; played < Levels; played += 20) {
        disk.TellTheDevice();
        Game.Play(20);
    }
    EXPECT_EQ(Toasts, 0);
    EXPECT_EQ(Logged.Count("Cannot save"), 0);
    EXPECT_LE(SmallDisk::UsedBytes(Data.Path()), CapacityBytes);
    for (const auto& file : std::filesystem::directory_iterator(Data.Path())) {
        if (file.path().string().ends_with("-wal")) {
            EXPECT_LE(file.file_size(), JournalBytes) << file.path().filename();
        }
    }
    const engine::Json level = Game.Get("CurrentLevel");
    Game.Kill();
    Game.Launch();
    EXPECT_EQ(Game.Get("CurrentLevel"), level);
    // Counting from 0, 160 wins store level 160, so no win was lost on the way.
    EXPECT_EQ(level, engine::Json(Levels));
}

} // namespace

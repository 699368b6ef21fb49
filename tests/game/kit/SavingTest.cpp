#include "Velkit/UI/Views.h"
#include "engine/core/Engine.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

using namespace velkit;

namespace {

class SavingTest : public GameTest {
protected:
    /// Counts each time the no-space toast comes up, frame by frame.
    void CountToasts() {
        engine::Engine::Current().On(engine::Phase::Commit).Subscribe(Owner, [this] {
            const bool isShown = Game.IsOpen(Views::GameFloaterView) && Game.Shows("free space");
            Toasts += isShown && !std::exchange(_wasShown, isShown);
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

} // namespace

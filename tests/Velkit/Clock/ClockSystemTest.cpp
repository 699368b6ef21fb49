#include "Velkit/Clock/ClockSystem.h"

#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "support/ViewTest.h"

using namespace velkit;

namespace {

struct TickCounter : Object, IClock {
    void Tick() override { ++Ticks; }
    int Ticks = 0;
};

Routine CountFrames(int& frames) {
    while (true) {
        co_await NextFrame();
        ++frames;
    }
}

using ClockSystemTest = ViewTest;

TEST_F(ClockSystemTest, TicksBySecondAndByFrameAndForgetsListenersWhenInitialisedAgain) {
    ClockSystem& clock = Systems().ClockSystem();
    TickCounter early;
    TickCounter seconds;
    TickCounter frames;
    Systems().CRRunnerSystem().Initialize();
    clock.Initialize();
    clock.StateSubscription().Subscribe(early);
    clock.Initialize();
    clock.StateSubscription().Subscribe(seconds);
    clock.FrameStateSubscription().Subscribe(frames);
    Wait(3 * ClockSystem::TickSeconds);

    EXPECT_EQ(early.Ticks, 0);
    EXPECT_EQ(seconds.Ticks, 3);
    EXPECT_EQ(frames.Ticks, 180);
}

TEST_F(ClockSystemTest, TheRunnerNeedsItsHostAndAReloadStopsEveryRoutine) {
    CRRunnerSystem runner;
    int frames = 0;
    EXPECT_FALSE(runner.StartCR(CountFrames(frames)).IsRunning());
    EXPECT_TRUE(Logged.Has("CRRunnerSystem: _crRunner is null!"));

    runner.Initialize();
    runner.StartCR(CountFrames(frames));
    runner.StartCR(Owner, CountFrames(frames));
    runner.StartIndependantCR(CountFrames(frames));
    Step();
    Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
    Step();
    EXPECT_EQ(frames, 3);
}

} // namespace

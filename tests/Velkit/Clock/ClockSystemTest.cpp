/*
 * Checks that the clock ticks its listeners by second and by frame, and that routines run only on
 * an initialised runner and stop on a reload. The evidence is plain counters, raised by listeners
 * and by endless routines.
 */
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
    // The second Initialize drops the listeners of the first, which is why early must stay at 0.
    clock.Initialize();
    clock.StateSubscription().Subscribe(seconds);
    clock.FrameStateSubscription().Subscribe(frames);
    constexpr int Ticks = 3;
    constexpr float TickedSeconds = Ticks * ClockSystem::TickSeconds;
    Wait(TickedSeconds);

    EXPECT_EQ(early.Ticks, 0);
    EXPECT_EQ(seconds.Ticks, Ticks);
    // The tests step sixty frames a second.
    EXPECT_EQ(frames.Ticks, RoundToInt(TickedSeconds * 60));
}

TEST_F(ClockSystemTest, TheRunnerNeedsItsHostAndAReloadStopsEveryRoutine) {
    CRRunnerSystem runner;
    int frames = 0;
    // Without Initialize the runner has no host, so this routine adds nothing to the count below.
    EXPECT_FALSE(runner.StartCR(CountFrames(frames)).IsRunning());
    EXPECT_TRUE(Logged.Has("CRRunnerSystem: _crRunner is null!"));

    runner.Initialize();
    runner.StartCR(CountFrames(frames));
    runner.StartCR(Owner, CountFrames(frames));
    runner.StartIndependantCR(CountFrames(frames));
    Step();
    Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
    Step();
    // One frame from each of the three started routines; had the reload left them running, the
    // second step would make it 6.
    EXPECT_EQ(frames, 3);
}

} // namespace

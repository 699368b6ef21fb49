/*
 * Checks what happens to references, signals, posted work and coroutines when the things they
 * depend on go away. Refs turn null, subscriptions and routines end with the scope that owns them,
 * and work posted to an engine is dropped once that engine is replaced. Faults thrown inside
 * listeners and routines do not reach the test directly; they are collected and read back with
 * TakeExceptions. Routines move on only as Step or Until runs frames.
 */
#include "support/EngineTest.h"

#include <string>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;
using LifetimeTest = EngineTest;

struct IBell {
    virtual ~IBell() = default;
    virtual int Ring() = 0;
};

struct Bell : IBell, Object {
    int Ring() override { return 7; }
};

TEST_F(LifetimeTest, ARefStaysNullWhenItsSlotIsReused) {
    auto bell = std::make_unique<Bell>();
    // The ref is made from an interface that is not itself an Object, so the tracked object has to
    // be found through the Bell behind it.
    const Ref<IBell> ref = static_cast<IBell*>(bell.get());
    EXPECT_EQ(ref->Ring(), 7);

    bell.reset();
    // The new bell may take the place of the old one, and the ref must not mistake it for its own.
    bell = std::make_unique<Bell>();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Ring(), NullReferenceError);
}

// What a census of live objects sees: each live one made since tracking began, once, and none that is gone.
TEST_F(LifetimeTest, TrackedObjectsAreThoseAliveNow) {
    Handle::TrackObjects();
    auto bell = std::make_unique<Bell>();
    auto gone = std::make_unique<Bell>();
    Scope renewed;
    // A reset scope is still the same live object and must be counted once, not again for its
    // renewal.
    renewed.Reset();
    gone.reset();
    std::vector<const Object*> seen;
    Handle::ForEachTracked(
        [](const Object& object, void* found) { static_cast<std::vector<const Object*>*>(found)->push_back(&object); },
        &seen);
    EXPECT_EQ(std::ranges::count(seen, bell.get()), 1);
    EXPECT_EQ(std::ranges::count(seen, &renewed), 1);
    EXPECT_EQ(std::ranges::count_if(seen, [](const Object* object) { return dynamic_cast<const Bell*>(object); }), 1);
}

TEST_F(LifetimeTest, ASignalWalksASnapshotAndSurvivesItsListeners) {
    auto signal = std::make_unique<Signal<>>();
    Scope doomed;
    Trace calls;
    // Both rounds subscribe the same lambda with the same captures, which leaves one subscription,
    // so "first" is heard once.
    for (int twice = 0; twice < 2; ++twice) {
        signal->Subscribe(Owner, [&] {
            calls.push_back("first");
            signal->Subscribe(Owner, [&] { calls.push_back("too late"); });
            // The signal dies while it is firing. The walk must keep its own hold on the
            // listeners, or the rest of this one would run on freed captures and "last" would
            // never be called.
            signal.reset();
            doomed.Reset();
            throw ArgumentError("bad listener");
        });
    }
    signal->Subscribe(doomed, [&] { calls.push_back("doomed"); });
    signal->Subscribe(Owner, [&] { calls.push_back("last"); });

    signal->Fire();
    EXPECT_THAT(calls, ElementsAre("first", "last"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("bad listener")));
}

// One lambda subscribed by a loop or a helper is one subscription per capture; subscribed again with the same
// capture, it is still one. Where the captures cannot be compared, the last replaces the others, and says so.
TEST_F(LifetimeTest, ASignalTellsSubscriptionsApartByWhatTheyCapture) {
    Signal<> signal;
    Trace calls;
    const auto subscribe = [&](const char* name) {
        signal.Subscribe(Owner, [&calls, name] { calls.push_back(name); });
    };
    const auto subscribeCopy = [&](std::string name) {
        signal.Subscribe(Owner, [&calls, name] { calls.push_back(name); });
    };
    // Captured pointers are compared by address, so the repeated call has to pass the very same
    // pointer to count as the same subscription.
    const char* const first = "first";
    const char* const second = "second";
    subscribe(first);
    subscribe(second);
    subscribe(second);
    subscribeCopy("third");
    EXPECT_FALSE(Logged.Has("cannot be compared"));
    subscribeCopy("fourth");
    EXPECT_TRUE(Logged.Has("cannot be compared"));

    signal.Fire();
    EXPECT_THAT(calls, ElementsAre("first", "second", "fourth"));
}

TEST_F(LifetimeTest, ARelaunchBeginsCleanAndDropsWorkPostedToTheOldEngine) {
    struct Counter {
        int Value = 0;
    };
    const auto post = Engine::Current().MainThreadPoster();
    // Joining first makes sure the work is queued before Step, which runs it on the main thread.
    std::thread([&] { post([] { ++AppLocal<Counter>().Value; }); }).join();
    Step();
    EXPECT_EQ(AppLocal<Counter>().Value, 1);

    Relaunch();
    // The poster still belongs to the engine before the relaunch. The call is harmless, but its
    // work never reaches the new engine's counter.
    post([] { ++AppLocal<Counter>().Value; });
    Step();
    EXPECT_EQ(AppLocal<Counter>().Value, 0);
}

// A failed future throws at the co_await, so the failure passes on to whoever awaits this result.
Async<int> Doubled(Future<int> value) {
    co_return 2 * co_await value;
}

Routine Story(Trace& trace, Future<int> answer) {
    trace.push_back("begin");
    co_await Seconds(1);
    trace.push_back("game second");
    co_await RealSeconds(1);
    trace.push_back(std::to_string(co_await Doubled(answer)));
}

TEST_F(LifetimeTest, ARoutineStartsAtOnceAndWaitsOnTheRightClocks) {
    Trace trace;
    Promise<int> answer;
    Time::SetScale(0.5f);
    const RoutineHandle story = StartRoutine(Owner, Story(trace, answer.GetFuture()));
    // At half speed one game second takes 120 frames, so after 119 the routine has not moved.
    Step(119);
    EXPECT_THAT(trace, ElementsAre("begin"));

    Step();
    // Game time now stands still, yet the real second passes in the next 60 frames. The routine
    // then waits for the answer.
    Time::SetScale(0);
    Step(60);
    EXPECT_THAT(trace, ElementsAre("begin", "game second"));
    answer.Resolve(21);
    Step();
    EXPECT_EQ(trace.back(), "42");
    EXPECT_FALSE(story.IsRunning());
}

TEST_F(LifetimeTest, ARoutineEndsWithItsOwnerAndAFaultEndsOnlyItself) {
    Trace orphan;
    Trace faulty;
    Scope level;
    Promise<int> answer;
    StartRoutine(level, Story(orphan, answer.GetFuture()));
    StartRoutine(Owner, Story(faulty, answer.GetFuture()));
    const Future<int> task = StartTask(Owner, Doubled(answer.GetFuture()));

    level.Reset();
    // The first outcome settles the promise, and the Resolve after it changes nothing.
    answer.Fail("no answer");
    answer.Resolve(1);
    Until([] { return RunningRoutineCount() == 0; }, "the routines to end");
    EXPECT_THAT(orphan, ElementsAre("begin"));
    // Two coroutines meet the failure but one exception is reported: the faulty routine's. The
    // task keeps its error in its own future instead.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("no answer")));
    EXPECT_EQ(task.ErrorMessage(), "no answer");
    EXPECT_EQ(RunningRoutineCount(), 0);
}

} // namespace
} // namespace engine

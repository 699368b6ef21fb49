/*
 * Checks that a notification pass stays sound while its listeners change the set, die or throw.
 * Each Listener runs an action given by the test, so a callback can subscribe, unsubscribe or
 * destroy others in the middle of a pass.
 */
#include "Velkit/StateSubscription/StateSubscription.h"

#include "Velkit/Clock/IClock.h"
#include "support/EngineTest.h"

using namespace velkit;

namespace {

struct Listener : Object, IClock {
    explicit Listener(Action onTick) : OnTick(std::move(onTick)) {}
    void Tick() override { OnTick(); }
    Action OnTick;
};

using StateSubscriptionTest = EngineTest;

TEST_F(StateSubscriptionTest, ChangesMadeWhileNotifyingCountFromTheNextPass) {
    StateSubscription<IClock> set;
    std::string calls;
    Listener late([&] { calls += 'c'; });
    Listener removed([&] { calls += 'b'; });
    Listener first([&] {
        calls += 'a';
        set.UnSubscribe(removed);
        set.Subscribe(late);
    });
    set.Subscribe(first);
    set.Subscribe(removed);
    set.Subscribe(first);

    set.Notify(&IClock::Tick);
    set.Notify(&IClock::Tick);

    // The first pass gives "ab": removed is still called and late not yet. The second gives "ac".
    // Subscribing first or late twice adds no second call.
    EXPECT_EQ(calls, "abac");
}

TEST_F(StateSubscriptionTest, DestroyedAndFailingListenersDoNotStopThePass) {
    StateSubscription<IClock> set;
    int ticks = 0;
    auto doomed = std::make_unique<Listener>([] { FAIL(); });
    Listener failing([&] {
        // Destroys the next listener in line and then throws. The pass must skip the dead one,
        // whose action would fail the test, still reach the last, and keep the exception for
        // TakeExceptions.
        doomed.reset();
        throw std::runtime_error("broken");
    });
    Listener last([&] { ++ticks; });
    set.Subscribe(failing);
    set.Subscribe(*doomed);
    set.Subscribe(last);

    set.Notify(&IClock::Tick);

    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

} // namespace

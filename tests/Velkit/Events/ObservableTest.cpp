/*
 * Checks how events treat their observers: duplicates, removal, lifetime, returned answers and
 * kinds that do not fit. Watcher adds a mark to a string when an event reaches it, so a test can
 * compare both which methods ran and in what order.
 */
#include "Velkit/Events/EventManager.h"
#include "support/EngineTest.h"

using namespace velkit;

namespace {

struct Watcher : Object {
    void A() { Calls += 'a'; }
    void B() { Calls += 'b'; }
    void Stars(int stars) { Calls += std::to_string(stars); }
    int Answer() { return 7; }
    std::string Calls;
};

using ObservableTest = EngineTest;

TEST_F(ObservableTest, AnObserverIsOneMethodOfOneObject) {
    Watcher watcher;
    auto& event = EventManager::OnReviveSuccess();
    event += Observer(watcher, &Watcher::A);
    event.AddObserver(watcher, &Watcher::A);
    event.AddObserver(watcher, &Watcher::B);
    EventManager::DoFireReviveSuccessEvent();
    event -= Observer(watcher, &Watcher::A);
    EventManager::DoFireReviveSuccessEvent();
    event.RemoveObserver(watcher);
    EventManager::DoFireReviveSuccessEvent();

    // The repeated A counts once, so the first firing gives "ab"; the second, without A, adds "b",
    // and the third finds no observer.
    EXPECT_EQ(watcher.Calls, "abb");
}

TEST_F(ObservableTest, TheFirstLivingFunctionAnswersAQuery) {
    EXPECT_FALSE(EventManager::DoFireToggleBidderTestAdsEvent());
    EventManager::OnToggleBidderTestAds() += Observer(Owner, [] { return true; });
    EXPECT_TRUE(EventManager::DoFireToggleBidderTestAdsEvent());
    Owner.Reset();
    // Resetting Owner ends the lambda bound to it, and the query falls back to false.
    EXPECT_FALSE(EventManager::DoFireToggleBidderTestAdsEvent());

    Observable<int, int> twice(ObserverType::CallbackAndParameter);
    twice.AddObserver(Owner, [](int value) { return 2 * value; });
    EXPECT_EQ(twice.Fire(4), 8);
}

TEST_F(ObservableTest, TheOperatorsRefuseAnObserverOfTheWrongKind) {
    Watcher watcher;
    auto& event = EventManager::OnForceUpdateStars();
    event += Observer(watcher, &Watcher::Answer);
    event += Observer(watcher, &Watcher::Stars);
    EventManager::DoFireForceUpdateStarsEvent(3);

    // Answer would have given 7, so 0 shows that it was refused.
    EXPECT_EQ(event.Fire(), 0);
    EXPECT_EQ(watcher.Calls, "3");
    EXPECT_EQ(Logged.Count("Observer of type 'Callback', type must be 'Parameter'"), 1);
}

} // namespace

/*
 * Starts the publisher core with small noting modules and checks the order of its events, then the
 * install record, the persistent id and the main-thread queue. Work here is spread over frames, so
 * each test sets things going, steps the engine and only then looks at the outcome.
 */
#include "publisher/core/TovoCore.h"

#include "platform/IAttribution.h"
#include "publisher/core/MainThreadDispatcher.h"
#include "publisher/core/TovoUserData.h"
#include "publisher/core/WhoAmIService.h"
#include "support/EngineTest.h"

#include <thread>

using namespace publisher;

namespace {

// Writes its name to the shared notes when OnInitialize is called. The name also picks its
// behaviour: "late" belongs to the later phase, and "broken" throws one frame into its start.
struct NotedModule : ITovoModule {
    NotedModule(std::string& notes, std::string name, int priority)
        : Notes(notes), Name(std::move(name)), Order(priority) {}

    int Priority() const override { return Order; }
    bool IsPostInitialize() const override { return Name == "late"; }
    Routine Initialize(MainThreadDispatcher, TovoCoreData) override {
        co_await NextFrame();
        if (Name == "broken") {
            throw std::runtime_error("no");
        }
    }
    void OnInitialize(const TovoCoreContext&) override { Notes += Name + " "; }

    std::string& Notes;
    std::string Name;
    int Order;
};

using TovoCoreTest = EngineTest;

TEST_F(TovoCoreTest, ModulesStartByPriorityAndAFailureHoldsNobodyUp) {
    std::string notes;
    int finished = 0;
    // Lower numbers start first, so "first" at 1 precedes "second" at 2 although it is added last.
    // "late" has the lowest number, yet comes after the core's own event because it is
    // post-initialize.
    for (const auto& [name, priority] : {std::pair{"late", 0}, {"second", 2}, {"broken", 1}, {"first", 1}}) {
        TovoCore::AddModule(std::make_unique<NotedModule>(notes, name, priority));
    }
    TovoCore::OnModuleInitialized().Subscribe(Owner, [&](ITovoModule&) { ++finished; });
    TovoCore::OnInitialized().Subscribe(Owner, [&] { notes += "core "; });
    TovoCore::OnPostInitialized().Subscribe(Owner, [&] { notes += "all"; });
    TovoCore::Initialize({"1.2.0"});
    Step(10);

    EXPECT_EQ(notes, "first second core late all");
    EXPECT_EQ(finished, TovoCore::ModuleCount());
    EXPECT_TRUE(TovoCore::FindSettingsProvider("Detected Issues"));
}

TEST_F(TovoCoreTest, InstallDataIsWrittenOnce) {
    const DateTime installed = WallClock::UtcNow();
    TovoUserData::RecordInstall("1.0.0");
    WallClock::SetUtcNow(installed.AddDays(3));
    TovoUserData::RecordInstall("1.1.0");

    EXPECT_EQ(TovoUserData::InstallDate(), installed);
    EXPECT_EQ(TovoUserData::InstallVersion(), "1.0.0");
}

TEST_F(TovoCoreTest, ThePersistentIdWaitsForAttribution) {
    const auto id = StartTask(Owner, WhoAmIService::GetPersistentIdAsync());
    const auto adId = platform::Service<platform::IAttribution>().GetAdId();
    Step(5);
    // Attribution has not been declared ready, so five frames pass without an answer.
    EXPECT_FALSE(id.IsDone());
    TovoCore::AttributionInitialized();
    Step(5);
    EXPECT_EQ(id.Get(), adId.Get());
}

TEST_F(TovoCoreTest, ActionsFromAnotherThreadRunInOrderOnTheMainOne) {
    std::string order;
    const MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    // The join lets both actions be queued before the main thread steps. An action run on the
    // worker itself would note "?" instead of "a".
    std::jthread([&] {
        dispatcher.ExecuteInMainThread([&] { order += Engine::Current().IsMainThread() ? "a" : "?"; });
        dispatcher.ExecuteInMainThread([&] { order += "b"; });
    }).join();
    Step();
    EXPECT_EQ(order, "ab");
}

} // namespace

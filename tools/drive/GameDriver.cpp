/*
 * Runs the game inside this process and moves it on frame by frame, with 60 frames counted as a
 * second. Waiting, launching and sending the game to the background all come down to Step, which
 * checks after each frame for exceptions, logged errors and a stuck popups queue, and throws
 * GameFault when it finds one. The engine exists only between Start and Kill. What must survive
 * from one launch to the next, such as the clock and the config overrides, is kept in Options.
 */
#include "drive/GameDriver.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Variables/DBManager.h"
#include "app/Launch.h"
#include "engine/core/LogWatcher.h"
#include "engine/scene/Scenes.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/ServiceSettings.h"
#include "puzzle/play/BoosterCallToAction.h"

#include <mutex>

namespace drive {
namespace {

// Gives callers a variable they can use at once: an unknown key becomes an error that names it.
std::shared_ptr<IDBVariable> Variable(std::string_view key) {
    if (auto variable = DBManager::Find(key)) {
        return variable;
    }
    throw DriveError(fmt::format("there is no saved variable named {}", key));
}

} // namespace

/// Written by the log's watcher, which any thread may call.
struct DriverErrors {
    // Guards both lists, since errors may be logged on one thread while the driver reads them on
    // another.
    std::mutex Lock;
    std::vector<std::string> Expected;
    std::vector<std::string> Unexpected;

    void Note(std::string_view line) {
        const std::lock_guard lock(Lock);
        // An error is expected if its line contains one of the parts, wherever it stands in the
        // line.
        if (std::ranges::none_of(Expected, [&](const std::string& part) { return Contains(line, part); })) {
            Unexpected.emplace_back(line);
        }
    }
};

namespace {

/// The drivers alive, each told of every error logged, so that they may end in any order.
struct Watch {
    std::mutex Lock;
    std::vector<std::shared_ptr<DriverErrors>> Drivers;
};

Watch& Watching() {
    static Watch watch;
    return watch;
}

// Passes on errors and failed asserts and drops the rest. The watch's lock is taken first and each
// driver's inside it; code that needs both must keep that order.
void Tell(LogType type, std::string_view line) {
    if (type != LogType::Error && type != LogType::Assert) {
        return;
    }
    Watch& watch = Watching();
    const std::lock_guard lock(watch.Lock);
    for (const auto& errors : watch.Drivers) {
        errors->Note(line);
    }
}

} // namespace

GameDriver::GameDriver() : _errors(std::make_shared<DriverErrors>()) {
    Options.SimulatedUtcStart = DateTime(2026, 6, 10, 9, 0, 0);
    // Logged by the game's rules, whenever a player pauses on the first levels: no fault.
    ExpectError(puzzle::BoosterCallToAction::NoBoosterToSuggest);
    // Set once and left: the watcher runs under the log's lock, and takes the watch's after it.
    static const bool isWatching = (Log::SetWatcher(Tell), true);
    (void)isWatching;
    // Added last, once the expected error is in place, so no line reaches this driver before it
    // knows what to ignore.
    Watch& watch = Watching();
    const std::lock_guard lock(watch.Lock);
    watch.Drivers.push_back(_errors);
}

GameDriver::~GameDriver() {
    Watch& watch = Watching();
    const std::lock_guard lock(watch.Lock);
    // Finds this driver's entry by its pointer, so others stay. The log's watcher is left set, and
    // may find the list empty.
    std::erase(watch.Drivers, _errors);
}

void GameDriver::ExpectError(std::string_view part) {
    const std::lock_guard lock(_errors->Lock);
    // Applies to lines logged from now on. Errors already noted as unexpected stay so.
    _errors->Expected.emplace_back(part);
}

std::vector<std::string> GameDriver::TakeUnexpectedErrors() {
    const std::lock_guard lock(_errors->Lock);
    // Empties the list as it is read, so an error is reported once.
    return std::exchange(_errors->Unexpected, {});
}

void GameDriver::CheckErrors() {
    if (const auto errors = TakeUnexpectedErrors(); !errors.empty()) {
        // Quotes the first error, and gives a count when there are more: three errors add " (3 in
        // all)".
        throw GameFault(fmt::format("an error was logged{}: {}",
                                    errors.size() > 1 ? fmt::format(" ({} in all)", errors.size()) : "",
                                    errors.front()));
    }
}

void GameDriver::Start() {
    // Comes before the new engine is built, because Kill stores the clock in Options and the new
    // engine starts from there.
    Kill();
    _framesHomeStalled = 0;
    _framesHomeHeld = 0;
    _engine.emplace(Options);
    // Runs when the engine exists but the game has not been launched, so a hook can prepare things
    // the launch will read.
    Invoke(BeforeLaunch);
    app::Launch();
}

void GameDriver::Launch() {
    Start();
    // Loading has ended once the main scene can be found. It is allowed twice the usual patience.
    Until([] { return Scenes::Find(app::MainSceneName) != nullptr; }, "loading to end", 2 * PatienceSeconds);
    Step(2);
}

void GameDriver::Kill() {
    if (_engine) {
        // Read before the reset, as the running clock goes with the engine.
        Options.SimulatedUtcStart = Clock();
        _engine.reset();
    }
}

void GameDriver::Relaunch() {
    Launch();
}

void GameDriver::Background(double seconds) {
    Engine& engine = Engine::Current();
    // Focus goes before the pause and returns after it, and the clock jumps while the game is
    // paused. The single step at the end lets the game respond to its return.
    engine.SetFocused(false);
    engine.SetPaused(true);
    AdvanceClock(seconds);
    engine.SetPaused(false);
    engine.SetFocused(true);
    Step();
}

void GameDriver::Configure(std::string_view name, std::string json) {
    // Added to the overrides already there. A running engine was built from the earlier options,
    // so this waits for the next Start.
    Options.AssetOverrides.emplace_back(fmt::format("config/{}.json", name), std::move(json));
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Tested before every frame, because the game may quit in the middle of a longer run.
        if (!_engine || _engine->HasQuit()) {
            throw DriveError("the game is not running");
        }
        Invoke(BeforeFrame);
        _engine->Step();
        if (const auto exceptions = _engine->TakeExceptions(); !exceptions.empty()) {
            throw GameFault("an exception reached the engine: " + exceptions.front());
        }
        // AfterFrame is reached only by a frame that passed these checks.
        CheckErrors();
        CheckHomeQueue();
        Invoke(AfterFrame);
    }
}

// Watches for a home screen that has popups waiting and no other view open. One counter runs while
// something is out but shows no view, the other while nothing is out at all. Any frame that breaks
// the condition sets its counter back to 0, so only an unbroken run counts: a limit of 5 s would
// fail on frame 301.
void GameDriver::CheckHomeQueue() {
    const PopupsQueueSystem& queue = Systems().PopupSystem();
    const IUISystem& views = Systems().UISystem();
    const bool isHomeAlone = views.IsViewActive(Views::GameMenu) && views.GetOpenViewsCount() == 1;
    const bool isWaiting = isHomeAlone && queue.WaitingCount() > 0 && Scenes::Find(app::MainSceneName) != nullptr;
    const bool isStalled = isWaiting && !queue.IsOut();
    _framesHomeStalled = isStalled ? _framesHomeStalled + 1 : 0;
    _framesHomeHeld = isWaiting && queue.IsOut() ? _framesHomeHeld + 1 : 0;
    if (_framesHomeHeld > RoundToInt(HeldSeconds * 60)) {
        // Cleared before the throw, so that a caller who catches the fault and goes on gets the
        // full time again.
        _framesHomeHeld = 0;
        throw GameFault(fmt::format("home sat {} s with {} waiting in its popups queue and no view open, held by a "
                                    "popup or a step that never moved it on; {}",
                                    HeldSeconds, queue.WaitingCount(), Describe()));
    }
    if (_framesHomeStalled > RoundToInt(StallSeconds * 60)) {
        _framesHomeStalled = 0;
        throw GameFault(
            fmt::format("home sat {} s with {} waiting in its popups queue, no view open and nothing out; {}",
                        StallSeconds, queue.WaitingCount(), Describe()));
    }
}

void GameDriver::Wait(float seconds) {
    // Rounded to whole frames: 0.5 s is 30 frames, and 0.005 s is none.
    Step(RoundToInt(seconds * 60));
}

bool GameDriver::TryUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last. With 0.05 s there
    // are up to 3 steps and 4 tests; with 0 s there is one test and no step.
    for (int framesLeft = RoundToInt(seconds * 60); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void GameDriver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!TryUntil(condition, seconds)) {
        throw DriveError(fmt::format("waited {} s in vain for {}; {}", seconds, what, Describe()));
    }
}

void GameDriver::Until(Views view) {
    Until([&] { return IsOpen(view); }, NameOf(view));
}

void GameDriver::UntilClosed(Views view) {
    Until([&] { return !IsOpen(view); }, NameOf(view) + " to close");
}

DateTime GameDriver::Clock() const {
    // With no engine, the clock stands still at the time the next launch will start from.
    return _engine ? WallClock::UtcNow() : Options.SimulatedUtcStart.value();
}

void GameDriver::SetClock(DateTime utc) {
    if (_engine) {
        WallClock::SetUtcNow(utc);
    } else {
        Options.SimulatedUtcStart = utc;
    }
}

// Gives the work an engine even when the game is not running. A temporary one is built from the
// same options, without launching the game, and is gone on return.
void GameDriver::WithEngine(const Action& work) {
    std::optional<Engine> standIn;
    if (!_engine) {
        standIn.emplace(Options);
    }
    work();
}

void GameDriver::Remote(std::string_view topic, std::string_view json) {
    WithEngine([&] { platform::LocalRemoteConfig::Publish(std::string(topic), std::string(json)); });
    // A loaded game fetches the payload at once, and the call returns when it has been taken.
    // Otherwise it is just published.
    if (_engine && Scenes::Find(app::MainSceneName)) {
        const RoutineHandle pass = Systems().RemoteConfigSystem().FetchCloudRemoteConfigs();
        Until([&pass] { return !pass.IsRunning(); }, "the remote payloads to be taken");
    }
}

void GameDriver::Service(std::string_view name, std::string_view state) {
    WithEngine([&] { platform::ServiceSettings::SetState(std::string(name), std::string(state)); });
}

Json GameDriver::Get(std::string_view key) const {
    return Variable(key)->Export();
}

void GameDriver::Set(std::string_view key, const Json& value) {
    Variable(key)->Update(value);
    // Fires the commit phase by hand after the update, so that its listeners run now and not at
    // some later frame.
    Engine::Current().On(Phase::Commit).Fire();
}

} // namespace drive

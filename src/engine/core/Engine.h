#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The steps of one frame, in order.
enum class Phase {
    Posted,   ///< work handed over from other threads
    Services, ///< answers of the outside services
    Start,    ///< new components start
    Input,    ///< touches advance, then the UI hears of them
    Update,
    Tweens,
    Routines,
    Animation,
    LateUpdate,
    Particles,
    Audio,
    EndOfFrame, ///< routines that wait for the end of the frame
    Destroy,    ///< destroyed nodes go
    Layout,     ///< UI layout settles; the frame is drawn after the last phase
    Commit,     ///< the frame's saved state is written
};

struct EngineOptions {
    /// Where saved state lives. Empty keeps everything in memory.
    std::string DataFolder;
    /// The game names that folder itself, rather than being given one, so it is closed to other accounts from the
    /// first start, even when it was made beforehand.
    bool OwnsDataFolder = false;
    Vec2Int ScreenSize{540, 1170};
    std::uint64_t Seed = 1;
    /// When set, the wall clock starts here and follows frame time rather than the device's clock.
    std::optional<DateTime> SimulatedUtcStart;
    int SimulatedUtcOffsetSeconds = 0;
    /// Pairs of a JSON asset's path and JSON text to merge over it, for trying another configuration.
    std::vector<std::pair<std::string, std::string>> AssetOverrides;
};

struct FrameTime {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    float Scale = 1;
    std::int64_t Count = 0;
};

/// One running application: the frame loop, and the owner of all process-wide state (see `AppLocal`).
/// There is one at a time. Destroying it is like killing the process: no hook runs and nothing is saved.
class Engine final : public Object {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine() override;

    static Engine& Current() { return _current ? *_current : ThrowNotRunning(); }
    static bool IsRunning() { return _current != nullptr; }

    const EngineOptions& Options() const { return _options; }
    FrameTime& Frame() { return _frame; }

    /// Runs one frame. A long `seconds` is cut short, so that a hitch does not make things jump.
    void Step(float seconds = 1.0f / 60.0f);
    Signal<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Hands work to the main thread's next frame. The returned function may be called from any thread, even
    /// after the application has ended.
    std::function<void(Action)> MainThreadPoster() const;
    void Post(Action work) const;
    bool IsMainThread() const;

    Vec2Int ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2Int pixels);
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Whatever changes the picture calls this; a frame in which nothing did is not drawn.
    static void RequestRedraw() { _needsRedraw = true; }
    static bool TakeRedrawRequest() { return std::exchange(_needsRedraw, false); }
    static bool IsRedrawRequested() { return _needsRedraw; }

    // What the window, or the driver, reports. Pausing and quitting end with the commit phase.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    void Quit();
    bool IsPaused() const { return _isPaused; }
    bool IsFocused() const { return _isFocused; }
    bool HasQuit() const { return _hasQuit; }
    /// Asks for `Quit` at the end of this frame.
    void RequestQuit() { _isQuitRequested = true; }

    Signal<bool> PauseChanged;
    Signal<bool> FocusChanged;
    Signal<> Quitting;
    Signal<> ScreenResized;
    /// Fires as the engine is destroyed, before any `AppLocal` is. For the engine's own clean-up only.
    Signal<> Ending;

    /// The latest exceptions that reached the engine, which a test or the driver treats as a failure.
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }
    void RecordException(std::string description);

private:
    template <class T> friend T& AppLocal();
    struct PostQueue;
    struct Local {
        void (*Destroy)();
    };

    [[noreturn]] static Engine& ThrowNotRunning();
    void RunPosted();

    static inline Engine* _current = nullptr;
    static inline bool _needsRedraw = true;

    EngineOptions _options;
    FrameTime _frame;
    std::array<Signal<>, static_cast<std::size_t>(Phase::Commit) + 1> _phases;
    std::shared_ptr<PostQueue> _posted;
    std::vector<Local> _locals;
    std::vector<std::string> _exceptions;
    Vec2Int _screenSize;
    int _targetFrameRate = 60;
    bool _isPaused = false;
    bool _isFocused = true;
    bool _isQuitRequested = false;
    bool _hasQuit = false;
};

/// The running application's one `T`, made on first use and destroyed with the engine, the latest made first.
/// This is where static holders keep their state, so that a relaunch in the same process begins clean.
template <class T> T& AppLocal() {
    static T* instance = nullptr;
    if (!instance) {
        Engine& engine = Engine::Current();
        instance = new T();
        engine._locals.push_back({[] { delete std::exchange(instance, nullptr); }});
    }
    return *instance;
}

} // namespace engine

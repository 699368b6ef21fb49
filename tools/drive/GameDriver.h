#pragma once

#include "Velkit/UI/Views.h"
#include "engine/Core.h"

#include <memory>

namespace drive {

using namespace velkit;

/// The game did not allow what was asked of it.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An exception reached the engine, or the game stopped short: a fault of the game, not of the script.
struct GameFault : DriveError {
    using DriveError::DriveError;
};

/// The errors that a driver has been told of.
struct DriverErrors;

/// Plays the real, whole game on simulated time, as a player could: by touches, and by what is on screen.
/// What cannot be done throws `DriveError`, and so does an exception that reaches the engine.
/// Home that sits for `StallSeconds` with its popups queue waiting, no view open over it and nothing of the queue's
/// out, has stalled: that throws `GameFault` too. So does home that sits so for `HeldSeconds` with a popup or a step
/// out, which has played whatever it had to and never moved the queue on.
/// An error logged while the driver lives is a fault too, unless `ExpectError` let it pass: the next frame throws
/// `GameFault` for it.
/// Points are screen pixels from the bottom left corner.
class GameDriver {
public:
    static constexpr float PatienceSeconds = 30;
    static constexpr float StallSeconds = 3;
    /// Far longer than any step of the queue at home animates for.
    static constexpr float HeldSeconds = 20;
    /// How long a finger that is not flicking rests at the end of a drag, so that it lifts with no speed left.
    static constexpr float DragRestSeconds = 0.5f;

    GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    virtual ~GameDriver();

    /// Read at each launch. The clock carries on from one launch to the next.
    EngineOptions Options;
    /// Runs at each launch before the game is made: the place to prepare saved state, services and the device.
    Action BeforeLaunch;
    Action BeforeFrame;
    Action AfterFrame;
    /// Told of each tap, at the pixel it lands on.
    std::function<void(Vec2)> OnTap;

    // The application

    /// Starts the game without running a frame.
    void Start();
    /// Starts the game and waits until loading is over.
    void Launch();
    /// Ends the game between two frames, with no warning.
    void Kill();
    void Relaunch();
    bool IsRunning() const { return _engine.has_value(); }
    /// Whether the game has closed itself, as it does after erasing the player's data.
    bool HasQuit() const { return _engine && _engine->HasQuit(); }
    /// Leaves the game in the background while the clock goes on.
    void Background(double seconds);
    /// Merges JSON over assets/config/<name>.json from the next launch on.
    void Configure(std::string_view name, std::string json);

    /// From now on, an error whose line contains `part` is no fault; an empty part lets every error pass. A test,
    /// script or run that provokes an error on purpose says so first.
    void ExpectError(std::string_view part);
    /// The errors logged that no `ExpectError` let pass, since they were last taken.
    std::vector<std::string> TakeUnexpectedErrors();

    // Time

    void Step(int frames = 1);
    void Wait(float seconds);
    bool TryUntil(const std::function<bool()>& condition, float seconds = PatienceSeconds);
    void Until(const std::function<bool()>& condition, std::string_view what = "a condition",
               float seconds = PatienceSeconds);
    void Until(Views view);
    void UntilClosed(Views view);
    /// These also work while the game is closed.
    DateTime Clock() const;
    void SetClock(DateTime utc);
    void AdvanceClock(double seconds) { SetClock(Clock().AddSeconds(seconds)); }

    // Fingers

    /// Taps a node by its name, which the names of some ancestors may precede: "Close", "GameSettings/Close".
    /// It scrolls to the node if need be, and gives it a few seconds to arrive and be uncovered.
    void Tap(std::string_view name);
    /// Taps the node like `Tap` if it comes to rest uncovered within those seconds; says whether it did.
    bool TryTap(std::string_view name);
    void TapAt(Vec2 point);
    /// Presses a node by its name, like `Tap`, and lifts the finger after this long.
    void Hold(std::string_view name, float seconds);
    void HoldAt(Vec2 point, float seconds);
    /// Where a tap on the named node would land, once the node has come to rest.
    Vec2 SteadyPointOf(std::string_view name);
    std::optional<Vec2> TrySteadyPointOf(std::string_view name);
    /// Without `flick` the finger rests before it lifts.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f, bool flick = false);
    /// Moves two fingers about a point, or the middle of the screen; a factor above 1 spreads them.
    void Pinch(float factor, std::optional<Vec2> about = {});
    void Type(std::string_view text);

    // The screen

    /// Whether the view is showing, be it opened by the view system or embedded in another.
    bool IsOpen(Views view) const;
    /// Whether a view that is showing has yet to finish coming in, as it says itself.
    bool IsEntering() const;
    void UntilEntered();
    std::vector<Views> OpenViews() const;
    bool IsShown(std::string_view name) const;
    bool CanTap(std::string_view name) const;
    /// The buttons that would answer a tap, as "View/Name", from the bottom of the picture to its top.
    std::vector<std::string> Buttons() const;
    std::vector<std::string> Texts() const;
    /// Whether a shown text contains `part`.
    bool Shows(std::string_view part) const;
    std::vector<std::string> Blockers() const;
    /// The shown texts that do not fit their boxes even at their smallest, or are set too small to read, as
    /// "path: text".
    std::vector<std::string> CutTexts() const;
    /// The buttons that a tap would reach whose touch area is under a fingertip each way, as "View/Name: WxH"
    /// in canvas units; a neighbour that takes part of the area counts against it.
    std::vector<std::string> SmallTouchAreas() const;
    /// One line on what is open and tappable, for error messages.
    std::string Describe() const;
    void Shot(const std::string& file) const;

    // The outside services

    /// Publishes a topic's payload. A running game fetches it at once, and this returns once the fetch has ended and
    /// the game has taken or refused what it brought.
    void Remote(std::string_view topic, std::string_view json);
    /// Makes a service, or "all", "online", "slow", "offline" or "failing". It lasts across launches.
    void Service(std::string_view name, std::string_view state);

    // Saved variables, by their keys in variables.json. Systems may have read theirs already: relaunch after `Set`.

    Json Get(std::string_view key) const;
    void Set(std::string_view key, const Json& value);

private:
    /// Runs `work` on the running engine, or on one made for the purpose.
    void WithEngine(const Action& work);
    void CheckHomeQueue();
    void CheckErrors();

    std::optional<Engine> _engine;
    int _framesHomeStalled = 0;
    int _framesHomeHeld = 0;

    std::shared_ptr<DriverErrors> _errors;
};

} // namespace drive

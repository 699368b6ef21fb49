#pragma once

#include "engine/window/Display.h"
#include "engine/window/FramePacer.h"

#include <optional>

struct SDL_WindowEvent;

namespace engine {

struct WindowOptions {
    std::string Title;
    /// A sprite's name.
    std::string Icon = "app/icon";
    /// Left out, the window is an upright phone as tall as the desktop allows.
    std::optional<Vec2Int> Size;
    /// Kept hidden until `Show`, for a process that may still find it cannot run.
    bool StartsHidden = false;
};

/// The game's window, and its real-time loop. It serves whichever engine is running, so it can be opened before
/// the engine starts and outlive a relaunch. A process opens one, before any screenshot.
class Window {
public:
    /// Throws `DisplayError`.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void Show();

    /// What `EngineOptions::ScreenSize` should be.
    Vec2Int PixelSize() const;

    /// Runs the engine in real time until it quits.
    void Run();
    /// For a caller that steps the engine itself: handles events, shows the frame and waits for the next to be due.
    void ShowFrame();

private:
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FollowTextEntry() const;
    /// Returns the CPU time that recording the picture took, when the probe is on.
    double Present();
    void WaitUntilDue() const;

    Display& _display;
    FramePacer _pacer;
    double _lastCheckedAt = 0;
    bool _hasShownFrame = false;
};

} // namespace engine

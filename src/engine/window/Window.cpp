/*
 * Runs the engine in real time on the process's one display. Each turn of `Run` handles events,
 * steps the engine, presents the picture if the pacer allows, and sleeps until the next frame is
 * due; `ShowFrame` does the same without the step. Window events decide when the engine is paused,
 * and the pacer is restarted after a pause in `Run` so that the lost time is not played back.
 */
#include "engine/window/Window.h"

#include "engine/core/AssetFailure.h"
#include "engine/core/Probe.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "engine/window/InputEvents.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

constexpr float PhoneAspect = 1440.0f / 3120.0f;
/// The title bar's height cannot be asked for until the window is shown.
constexpr int TitleBarAllowance = 48;
constexpr Vec2Int SmallestSize{200, 360};
constexpr Vec2Int SizeWithoutDesktop{540, 1170};
constexpr float IconPixels = 128;
/// A picture that changed without asking for a redraw is still caught this often.
constexpr double RecheckSeconds = 1;
/// Shorter frames are not worth a line of the probe's.
constexpr double ProbedFrameSeconds = 0.002;

// A steady clock keeps the pacing unaffected when the system's time is changed.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// On a usable desktop of 1920 by 1080 with no size wanted, the height is 1080 - 48 = 1032 and the
// width 1032 * 0.4615, or 476. If the desktop's bounds cannot be had, the fixed size is used and
// the window is not moved.
void Place(SDL_Window* window, std::optional<Vec2Int> wanted) {
    SDL_Rect desktop{};
    const bool hasDesktop = SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &desktop) == 0;
    const int height = desktop.h - TitleBarAllowance;
    const Vec2Int tallest(std::min(RoundToInt(static_cast<float>(height) * PhoneAspect), desktop.w), height);
    const Vec2Int size = wanted.value_or(hasDesktop ? glm::max(tallest, SmallestSize) : SizeWithoutDesktop);

    // The minimum shrinks to a smaller wanted size, which SDL would otherwise enlarge to the
    // minimum.
    SDL_SetWindowMinimumSize(window, std::min(SmallestSize.x, size.x), std::min(SmallestSize.y, size.y));
    SDL_SetWindowSize(window, size.x, size.y);
    if (hasDesktop) {
        // Three quarters of the spare height go above the window, leaving room for the title bar:
        // 48 spare puts it 36 down.
        const int spareHeight = std::max(desktop.h - size.y, 0);
        SDL_SetWindowPosition(window, desktop.x + (desktop.w - size.x) / 2, desktop.y + spareHeight * 3 / 4);
    }
}

void SetIcon(SDL_Window* window, Sprite sprite) {
    if (!sprite) {
        return;
    }
    // The argument is the scale that brings the sprite to 128 wide, such as 0.25 for one 512 wide.
    Bitmap icon = sprite.Art()->ReadLevel(sprite.Art()->LevelFor(IconPixels / sprite.Size().x));
    // Baked pictures are premultiplied, and window managers expect otherwise.
    for (size_t i = 0; i < icon.Pixels.size(); i += 4) {
        // At least 1, so that a fully transparent pixel does not divide by zero. With alpha 128, a
        // channel of 64 becomes 127.
        const int alpha = std::max<int>(icon.Pixels[i + 3], 1);
        for (uint8_t& channel : std::span(icon.Pixels).subspan(i, 3)) {
            channel = static_cast<uint8_t>(std::min(channel * 255 / alpha, 255));
        }
    }
    // The surface borrows the bitmap's pixels, so `icon` must outlive it. SDL copies the surface
    // for the window, which lets it be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

Window::Window(const WindowOptions& options) : _display(Display::OpenOnDesktop(options.Title)) {
    SDL_Window* window = _display.SystemWindow();
    Place(window, options.Size);
    SetIcon(window, options.Icon);
    if (!options.StartsHidden) {
        Show();
    }
    SDL_GL_SetSwapInterval(1);
    // `ShowFrame` never restarts the pacer itself, so its first frame is timed from here.
    _pacer.Restart(Now());
}

void Window::Show() {
    SDL_ShowWindow(_display.SystemWindow());
}

// Only hides the window: the display and its GL context live on.
Window::~Window() {
    SDL_HideWindow(_display.SystemWindow());
}

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_display.SystemWindow(), &size.x, &size.y);
    return size;
}

void Window::Run() {
    Engine& engine = Engine::Current();
    _pacer.Restart(Now());
    for (HandleEvents(); !engine.HasQuit(); HandleEvents()) {
        if (engine.IsPaused()) {
            // Sleeps until something happens. Given null, SDL leaves the event in the queue for
            // the next `HandleEvents`.
            SDL_WaitEvent(nullptr);
            // Without this, a ten-second pause would come back as one frame of more than ten
            // seconds.
            _pacer.Restart(Now());
            continue;
        }
        const double cpuBefore = Probe::IsOn() ? Probe::ThreadCpuSeconds() : 0;
        // `BeginFrame` moves the due time on before the step, so `ShouldDraw` below tells whether
        // the step finished before the next frame is due.
        engine.Step(_pacer.BeginFrame(Now(), engine.TargetFrameRate()));
        AssetFailure::Get().ThrowIfAny();
        double ownCpuSeconds = Probe::IsOn() ? Probe::ThreadCpuSeconds() - cpuBefore : 0;
        if (_pacer.ShouldDraw(Now())) {
            ownCpuSeconds += Present();
        }
        // The probe's own cost is taken out. With the probe off the sum stays zero and nothing is
        // marked.
        ownCpuSeconds -= Probe::IsOn() ? Probe::TakeOwnCpuSeconds() : 0;
        if (ownCpuSeconds >= ProbedFrameSeconds) {
            Probe::Mark("frame-cpu {:.2f}", ownCpuSeconds * 1000);
        }
        WaitUntilDue();
    }
}

void Window::ShowFrame() {
    HandleEvents();
    // The length is dropped because the caller has already stepped the engine; the call is needed
    // to move the due time on.
    _pacer.BeginFrame(Now(), Engine::Current().TargetFrameRate());
    if (!Engine::Current().IsPaused() && _pacer.ShouldDraw(Now())) {
        Present();
    }
    WaitUntilDue();
}

void Window::HandleEvents() {
    FollowTextEntry();
    Vec2Int size;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Engine::Current().Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else {
            // Asked for at each event, as the size can change while the queue drains. The floor of
            // 1 keeps `FeedInput` from dividing by zero.
            SDL_GetWindowSize(_display.SystemWindow(), &size.x, &size.y);
            FeedInput(event, glm::max(size, 1));
        }
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    Engine& engine = Engine::Current();
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The release of a held finger or button may never reach a hidden window.
        Input::Get().CancelTouches();
        engine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        engine.SetPaused(false);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        engine.SetScreenSize(PixelSize());
        // The window's contents may be lost or resized although the game's picture is the same.
        Stage::Get().ForgetWhatIsShown();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.SetPaused(false);
        engine.SetFocused(true);
        break;
    // Losing the focus does not pause the engine; only hiding or minimizing does.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Get().CancelTouches();
        engine.SetFocused(false);
        break;
    default:
        break;
    }
}

void Window::FollowTextEntry() const {
    const bool isWanted = Input::Get().WantsText();
    if (isWanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!isWanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

double Window::Present() {
    if (Now() - _lastCheckedAt > RecheckSeconds) {
        _lastCheckedAt = Now();
        Engine::RequestRedraw();
    }
    // What the game spends on a picture is its recording; painting it is the graphics driver's work.
    const double cpuBefore = Probe::IsOn() ? Probe::ThreadCpuSeconds() : 0;
    const Frame* frame = Stage::Get().RecordIfChanged();
    const double recordingCpuSeconds = Probe::IsOn() ? Probe::ThreadCpuSeconds() - cpuBefore : 0;
    // With no frame there is neither painting nor a swap, and the window keeps its last picture.
    // The swap may wait for the screen's refresh, so `WaitUntilDue` does the pacing when it is
    // skipped.
    if (frame) {
        _display.Painter().PaintWindow(*frame);
        SDL_GL_SwapWindow(_display.SystemWindow());
        if (!std::exchange(_hasShownFrame, true)) {
            Probe::Mark("first-frame");
        }
    }
    return recordingCpuSeconds;
}

void Window::WaitUntilDue() const {
    // When the due time has passed the duration is negative, and the sleep returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(_pacer.Due() - Now()));
}

} // namespace engine

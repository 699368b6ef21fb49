#include "engine/window/Display.h"

#include "engine/core/Errors.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
}

/// With a broken driver the X library ends the process by itself, in words that no player could act on.
/// While this lives, such an exit is followed by a plain explanation.
class ExitExplanation {
public:
    ExitExplanation() {
        _isDue = true;
        std::atexit([] {
            if (_isDue) {
                std::fputs("The game cannot run: the graphics driver does not offer OpenGL ES 3\n", stderr);
            }
        });
    }
    ~ExitExplanation() { _isDue = false; }

private:
    static inline bool _isDue = false;
};

} // namespace

Display& Display::OpenOnDesktop(const std::string& title) {
    if (_open) {
        throw InvalidOperationError("the display is already open");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    StartVideo();

    // With no desktop SDL settles for an invisible window, in which the game would run unseen for ever.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw DisplayError("there is no display to open a window on");
    }
    const ExitExplanation explanation;
    return Open(title);
}

Display& Display::Any() {
    if (_open) {
        return *_open;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the quit event that SDL makes of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    return Open("");
}

void Display::CloseForGood() {
    if (!_open) {
        return;
    }
    if (SDL_GLContext context = SDL_GL_GetCurrentContext()) {
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(_open->_window);
    // The painter's GL objects died with the context; it is left behind, as the display would have been.
    _open = nullptr;
}

Display& Display::Open(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 64, 64, flags);
    if (!window || !SDL_GL_CreateContext(window)) {
        Fail("the graphics driver does not offer OpenGL ES 3");
    }
    _open = new Display(window);
    return *_open;
}

} // namespace engine

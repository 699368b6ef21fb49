#pragma once

#include "engine/render/gl/Painter.h"

#include <string>

struct SDL_Window;

namespace engine {

/// There is no screen to open a window on, or no OpenGL ES 3 to draw with.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The process's one system window and GL context. Textures hand their pixels over only once, so it is never
/// closed, and outlives every engine.
class Display {
public:
    /// Opens it on the desktop, still hidden. It must not be open already.
    static Display& OpenOnDesktop(const std::string& title);
    /// The open one; failing that, one that needs no desktop.
    static Display& Any();
    /// Destroys the open one, if any, for a process that will draw nothing more: one that is about to say why it
    /// cannot run, and leaves no window behind its message.
    static void CloseForGood();

    SDL_Window* SystemWindow() const { return _window; }
    gl::Painter& Painter() { return _painter; }

private:
    explicit Display(SDL_Window* window) : _window(window) {}

    static Display& Open(const std::string& title);

    static inline Display* _open = nullptr;
    SDL_Window* _window;
    gl::Painter _painter;
};

} // namespace engine

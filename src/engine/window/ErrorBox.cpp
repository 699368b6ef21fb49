#include "engine/window/ErrorBox.h"

#include <SDL.h>
#include <csignal>

namespace engine {

void ShowErrorBox(const std::string& title, const std::string& message) {
    // The display turned an interrupt or a request to end into an event for the frame loop, which has stopped, and
    // the box's own child process would inherit that. Both end on them again, as any program does.
    for (const int request : {SIGINT, SIGTERM}) {
        std::signal(request, SIG_DFL);
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace engine

#include "engine/window/ErrorBox.h"

#include <SDL.h>
#include <csignal>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace engine {

namespace {

pid_t boxOwner = 0;

// The box runs in a child process, which would stay on the screen after the game had been asked to end. Each child
// made from here on ends with the game instead, and at once if the game has already gone.
void EndWithBoxOwner() {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != boxOwner) {
        raise(SIGTERM);
    }
}

} // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
    // The display turned an interrupt or a request to end into an event for the frame loop, which has stopped, and
    // the box's own child process would inherit that. Both end on them again, as any program does.
    for (const int request : {SIGINT, SIGTERM}) {
        std::signal(request, SIG_DFL);
    }
    boxOwner = getpid();
    pthread_atfork(nullptr, nullptr, EndWithBoxOwner);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace engine

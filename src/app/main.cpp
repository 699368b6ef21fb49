#include "app/Launch.h"
#include "engine/Core.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Probe.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/window/ErrorBox.h"
#include "engine/window/Window.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>

using namespace engine;

namespace {

std::string DataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return fmt::format("{}/Quivarn", data);
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fmt::format("{}/.local/share/Quivarn", home);
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME says where to keep the saved game");
}

} // namespace

int main() try {
    Probe::Mark("main");
    // Large blocks (pictures, offscreen frames, the graphics driver's copies) go back to the system when freed.
    // Left to itself, the allocator raises this bar to the largest block freed so far, and keeps them all.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // The sound device opens while the window does, which takes longer; neither needs the other.
    auto audio = std::async(std::launch::async, OpenAudioOutput);
    // Shown once the game knows it can run, so that a refused start shows its message alone.
    Window window({.Title = "Quivarn", .StartsHidden = true});
    Engine engine({.DataFolder = DataFolder(),
                   .OwnsDataFolder = true,
                   .ScreenSize = window.PixelSize(),
                   .Seed = std::random_device()()});
    // This claims the data folder, so a second copy of the game stops here.
    Preferences();
    window.Show();
    UseDesktopDevice();
    AudioMixer::Get().Connect(audio.get());

    app::Launch();
    window.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "Quivarn cannot run: %s\n", error.what());
    // Started from a desktop menu, the player sees no standard error.
    Display::CloseForGood();
    ShowErrorBox("Quivarn cannot run", error.what());
    return EXIT_FAILURE;
}

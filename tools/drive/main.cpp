#include "drive/Commands.h"
#include "drive/TempFolder.h"
#include "engine/core/Probe.h"
#include "engine/render/Stage.h"
#include "engine/window/Window.h"

#include <fstream>
#include <iostream>

using namespace drive;

namespace {

/// The probe leaves out frames shorter than this, as the game's window does.
constexpr double ProbedFrameSeconds = 0.002;

constexpr const char* Usage =
    "usage: drive [--data DIR] [--size WxH] [--seed N] [--window] [--verbose] [--taps] [--frame-cpu] [SCRIPT]";

struct Flags {
    std::string Script;
    bool ShowsWindow = false;
    bool IsVerbose = false;
    bool PrintsTaps = false;
    bool ReportsFrameCpu = false;
};

Vec2Int ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    return {ParseNumber<unsigned short>(sides.at(0)).value(), ParseNumber<unsigned short>(sides.at(1)).value()};
}

Flags ParseFlags(const std::vector<std::string>& words, EngineOptions& options) try {
    Flags flags;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--data") {
            options.DataFolder = words.at(++i);
        } else if (word == "--size") {
            options.ScreenSize = ParseSize(words.at(++i));
        } else if (word == "--seed") {
            options.Seed = ParseNumber<std::uint64_t>(words.at(++i)).value();
        } else if (word == "--window") {
            flags.ShowsWindow = true;
        } else if (word == "--verbose") {
            flags.IsVerbose = true;
        } else if (word == "--taps") {
            flags.PrintsTaps = true;
        } else if (word == "--frame-cpu") {
            flags.ReportsFrameCpu = true;
        } else if (word.starts_with("-") || !std::exchange(flags.Script, word).empty()) {
            throw DriveError(word);
        }
    }
    return flags;
} catch (const std::exception&) {
    throw DriveError(Usage);
}

void RunScript(Player& game, std::istream& script) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            std::cout << RunCommand(game, line) << std::flush;
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({:.60}): {}", number, line, error.what()));
        }
    }
    if (const auto errors = game.TakeUnexpectedErrors(); !errors.empty()) {
        throw GameFault(fmt::format("after the last line, an error was logged: {}", errors.front()));
    }
}

void Run(const std::vector<std::string>& words) {
    const TempFolder scratch;
    std::optional<Window> window;
    Player game;
    game.Options.DataFolder = scratch.Path();
    const Flags flags = ParseFlags(words, game.Options);

    if (!flags.IsVerbose) {
        Log::SetSink([](LogType type, std::string_view line) {
            if (type != LogType::Log) {
                std::cerr << "log: " << line << '\n';
            }
        });
    }
    if (flags.ShowsWindow) {
        window.emplace(WindowOptions{.Title = "Quivarn (driven)", .Size = game.Options.ScreenSize});
        game.AfterFrame = [&] { window->ShowFrame(); };
    }

    double frameStart = 0;
    if (flags.ReportsFrameCpu && Probe::IsOn()) {
        // A frame's cost as the game's window reports it: its steps and the recording of its picture, which is
        // made here as a window would make it, unless there is one.
        game.BeforeFrame = [&frameStart] { frameStart = Probe::ThreadCpuSeconds(); };
        game.AfterFrame = [&frameStart, show = game.AfterFrame] {
            if (!show) {
                Stage::Get().RecordIfChanged();
            }
            const double seconds = Probe::ThreadCpuSeconds() - frameStart - Probe::TakeOwnCpuSeconds();
            if (seconds >= ProbedFrameSeconds) {
                Probe::Mark("frame-cpu {:.2f}", seconds * 1000);
            }
            Invoke(show);
        };
    }

    // The bench's measure of headless speed: how much play the script stood for.
    std::int64_t frames = 0;
    game.AfterFrame = [&frames, show = game.AfterFrame] {
        ++frames;
        Invoke(show);
    };

    if (flags.PrintsTaps) {
        // A replay of the taps on the real game needs their places, counted from the top left as `tap` takes them,
        // their times, and what they land on, to wait for it to be there.
        game.OnTap = [&frames, &game](Vec2 point) {
            std::cerr << fmt::format("tap {:.0f} {:.0f} at {:.3f} {}\n", point.x,
                                     static_cast<float>(Engine::Current().ScreenSize().y) - point.y,
                                     static_cast<double>(frames) / 60, game.TargetAt(point));
        };
    }

    if (flags.ReportsFrameCpu && Probe::IsOn()) {
        // What a tap opens starts on the frame it lands on.
        game.OnTap = [tell = game.OnTap](Vec2 point) {
            Probe::Mark("tap");
            if (tell) {
                tell(point);
            }
        };
    }

    std::ifstream file(flags.Script);
    if (!flags.Script.empty() && !file) {
        throw DriveError("cannot read " + flags.Script);
    }
    RunScript(game, flags.Script.empty() ? std::cin : file);
    Probe::Mark("simulated {:.3f}", static_cast<double>(frames) / 60);
}

} // namespace

int main(int argc, char** argv) try {
    Run({argv + 1, argv + argc});
    return 0;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
}

// Plays the game for a long while: `monkey chaos` abuses it, `monkey campaign` plays it through as a player would.
#include "drive/TempFolder.h"
#include "monkey/LongPlay.h"
#include "monkey/Monkey.h"

#include <chrono>
#include <iostream>

using namespace monkey;

namespace {

constexpr const char* Usage =
    "usage: monkey chaos [--seed N | --seeds FIRST-LAST] [--minutes M] [--check-every S] "
    "[--shot FILE.png] [--verbose]\n"
    "       monkey campaign [--seed N] [--levels N] [--days D] [--loss P] [--kinds] [--shot FILE.png] [--verbose]";

// Both modes share these settings: chaos reads the seed range, minutes and check interval, while
// the campaign takes only the first seed with levels, days, loss chance and kinds. Since both seed
// bounds start at 1, a run without seed options plays one seed.
struct Flags {
    std::string Mode;
    std::uint64_t FirstSeed = 1;
    std::uint64_t LastSeed = 1;
    double Minutes = 10;
    double CheckEverySeconds = 90;
    int Levels = 450;
    double Days = 365;
    double LossChance = 0.12;
    bool IsVerbose = false;
    /// Says, in the campaign, which kinds of object grew.
    bool CountKinds = false;
    /// Where the last picture of a run goes: how the game looked as it ended or failed.
    std::string Shot;
};

// The try block spans the whole body, so a missing mode, an option without its value, an unknown
// word or a failed number all end in the same usage text. Each `words.at(++i)` steps onto the
// option's value, which keeps the loop from reading it as an option, and throws when the words run
// out.
Flags ParseFlags(const std::vector<std::string>& words) try {
    Flags flags;
    flags.Mode = words.at(0);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--seed") {
            flags.FirstSeed = flags.LastSeed = ParseNumber<std::uint64_t>(words.at(++i)).value();
        } else if (word == "--seeds") {
            // Both ends are included: `3-5` plays seeds 3, 4 and 5. A lone number has no second
            // part, so `at(1)` throws.
            const auto ends = Split(words.at(++i), '-');
            flags.FirstSeed = ParseNumber<std::uint64_t>(ends.at(0)).value();
            flags.LastSeed = ParseNumber<std::uint64_t>(ends.at(1)).value();
        } else if (word == "--minutes") {
            flags.Minutes = ParseNumber<double>(words.at(++i)).value();
        } else if (word == "--check-every") {
            flags.CheckEverySeconds = ParseNumber<double>(words.at(++i)).value();
        } else if (word == "--levels") {
            flags.Levels = ParseNumber<int>(words.at(++i)).value();
        } else if (word == "--days") {
            flags.Days = ParseNumber<double>(words.at(++i)).value();
        } else if (word == "--loss") {
            flags.LossChance = ParseNumber<double>(words.at(++i)).value();
        } else if (word == "--shot") {
            flags.Shot = words.at(++i);
        } else if (word == "--kinds") {
            flags.CountKinds = true;
        } else if (word == "--verbose") {
            flags.IsVerbose = true;
        } else {
            throw std::invalid_argument(word);
        }
    }
    // Refusing a reversed range such as `5-3` also keeps the unsigned seed count in the chaos
    // totals from wrapping round.
    if ((flags.Mode != "chaos" && flags.Mode != "campaign") || flags.LastSeed < flags.FirstSeed) {
        throw std::invalid_argument(flags.Mode);
    }
    return flags;
} catch (const std::exception&) {
    throw std::runtime_error(Usage);
}

// The steady clock never goes back, so a change to the system time can't distort the measured
// span.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Say(const std::string& line) {
    // `std::endl` flushes, so each line is out at once during a long run, even when the output
    // goes to a file or pipe.
    std::cout << line << std::endl;
}

/// Says how many seeds failed; each failure is printed with its replay as it happens.
int RunChaos(const Flags& flags) {
    int failures = 0;
    double played = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = flags.FirstSeed; seed <= flags.LastSeed; ++seed) {
        // Each seed gets its own folder and player, so that its replay alone starts from the same
        // state. The order of declaration matters: the monkey keeps a reference to the player and
        // must go first, and the folder goes last, after the player that uses it.
        const TempFolder data;
        drive::Player game;
        game.Options.DataFolder = data.Path();
        game.Options.Seed = seed;
        Monkey monkey(game, {.Seed = seed, .Minutes = flags.Minutes, .CheckEverySeconds = flags.CheckEverySeconds});
        if (flags.IsVerbose) {
            monkey.Tell = Say;
        }
        // Catching inside the loop lets the remaining seeds play after one fails.
        try {
            const Monkey::Summary summary = monkey.Run();
            Say(fmt::format("seed {}: ok, {}", seed, summary.Describe()));
        } catch (const std::exception& error) {
            ++failures;
            Say(fmt::format("seed {}: FAILED {}", seed, error.what()));
        }
        // Read from the monkey rather than the summary, which a throwing run never returns, so
        // failed seeds count towards the time played too.
        played += monkey.PlayedSeconds();
        if (!flags.Shot.empty() && game.IsRunning() && !game.HasQuit()) {
            game.Shot(flags.Shot);
        }
    }
    const double real = SecondsSince(start);
    // The floor of a millisecond avoids dividing by zero. With 600 s played in 20 s, the line
    // reports 30 times real time.
    Say(fmt::format("{} seeds, {} failed; {:.0f} s played in {:.0f} s, {:.0f} times real time",
                    flags.LastSeed - flags.FirstSeed + 1, failures, played, real, played / std::max(real, 1e-3)));
    return failures;
}

// Plays one campaign and returns 0 or 1, which `main` treats like the failure count of chaos.
int RunCampaign(const Flags& flags) {
    const TempFolder data;
    drive::Player game;
    game.Options.DataFolder = data.Path();
    game.Options.Seed = flags.FirstSeed;
    if (flags.CountKinds) {
        engine::Handle::TrackObjects();
    }
    LongPlay player(game, {.Seed = flags.FirstSeed,
                           .UntilLevel = flags.Levels,
                           .MostDays = flags.Days,
                           .LossChance = flags.LossChance,
                           .CountKinds = flags.CountKinds});
    // Progress is told here even without `--verbose`, which in this mode only keeps the log.
    player.Tell = Say;
    const auto start = std::chrono::steady_clock::now();
    try {
        const LongPlay::Summary summary = player.Run();
        const double real = SecondsSince(start);
        Say(fmt::format("{}; {:.0f} s real, {:.0f} times real time", summary.Describe(), real,
                        summary.PlayedSeconds / std::max(real, 1e-3)));
        return 0;
    } catch (const std::exception& error) {
        Say(fmt::format("FAILED {}\nreplay: build/bin/monkey campaign --seed {} --levels {} --days {} --loss {}",
                        error.what(), flags.FirstSeed, flags.Levels, flags.Days, flags.LossChance));
        if (!flags.Shot.empty() && game.IsRunning() && !game.HasQuit()) {
            game.Shot(flags.Shot);
        }
        return 1;
    }
}

} // namespace

// Exits with 0 when every run passed, 1 when a run failed, and 2 when the flags were wrong or
// something threw outside the runs' own handlers.
int main(int argc, char** argv) try {
    const Flags flags = ParseFlags({argv + 1, argv + argc});
    if (!flags.IsVerbose) {
        // An empty sink drops the log before any game is made; results still show, as `Say` writes
        // to standard output directly.
        Log::SetSink([](LogType, std::string_view) {});
    }
    // The failure count is reduced to 0 or 1 because POSIX systems keep only the low eight bits of
    // an exit status, where 256 failures would read as success.
    return (flags.Mode == "chaos" ? RunChaos(flags) : RunCampaign(flags)) == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 2;
}

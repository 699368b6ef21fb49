/*
 * The command line tool for making, checking, measuring and drawing levels. The first word chooses
 * the command and Run hands the remaining words to it. Commands that handle many levels spread the
 * work over threads, with each result kept in the slot of its index, so the output order does not
 * depend on timing. Levels and tables go to standard output, progress and errors to standard
 * error. Any exception ends the run with status 1.
 */
#include "levels/CampaignPlan.h"
#include "levels/Check.h"
#include "levels/Dependencies.h"
#include "levels/Generator.h"
#include "levels/LevelFile.h"
#include "levels/Sheet.h"
#include "puzzle/tools/SimulatorController.h"

#include <atomic>
#include <future>
#include <iostream>
#include <thread>

using namespace levels;

namespace {

constexpr const char* Usage = R"(usage: levels COMMAND
  generate [SEED]                    make the whole campaign again, with both catalogues
  check [FOLDER]                     name every fault of a catalogue; both, by default
  score [FIRST [LAST]]               measure levels, counted through the main catalogue's three lists
  sheet PNG [FIRST [LAST [plain]]]   draw a contact sheet
  draft SHAPE ARROWS [SEED]          print one new level, peeled from a shape
  scatter SHAPE CELLS [SEED]         print one new level, laid by the random allocator)";

constexpr int CampaignSeed = 1;

struct Arguments {
    std::vector<std::string> Words;

    // A missing word without a fallback ends in the usage text, which main prints as the error.
    std::string Text(std::size_t at, std::optional<std::string> fallback = {}) const {
        if (at >= Words.size() && !fallback) {
            throw ArgumentError(Usage);
        }
        return at < Words.size() ? Words[at] : *fallback;
    }

    int Number(std::size_t at, std::optional<int> fallback = {}) const {
        // The fallback replaces only a missing word. A word that is there but is no number, or is
        // below 1, is refused and not replaced.
        const auto number = at < Words.size() ? ParseNumber<int>(Words[at]) : fallback;
        if (!number || *number < 1) {
            throw ArgumentError(Usage);
        }
        return *number;
    }
};

/// Runs the work on every core, and shows how far it has come.
void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands each index to exactly one worker, and a worker that
            // finishes early simply takes the next. Each worker stops at its first index past the
            // end.
            for (std::size_t index; (index = next++) < count;) {
                work(index);
                std::cerr << fmt::format("\r{} of {}", ++done, count);
            }
        });
    }
    for (auto& worker : workers) {
        // Rethrows what a worker threw. That worker has stopped, but the others carry on with the
        // remaining indices, and the destructors of their futures wait for them before the
        // counters go out of scope.
        worker.get();
    }
    std::cerr << '\n';
}

/// The entries from the number at `at` to the one after it.
std::vector<LevelEntry> ChosenEntries(const Arguments& arguments, std::size_t at) {
    const std::vector<LevelEntry> all = AllEntries(ReadLists(MainFolder));
    const int count = static_cast<int>(all.size());
    const int first = arguments.Number(at, 1);
    // With one number given, only that level is chosen; with none, all of them. A last number
    // beyond the end is cut to the count.
    const int last = std::min(count, arguments.Number(at + 1, arguments.Words.size() > at ? first : count));
    if (first > last) {
        throw ArgumentError(fmt::format("the levels run from 1 to {}", count));
    }
    // Numbers start at 1 and the last is included: 3 to 5 takes the entries at offsets 2, 3 and 4.
    return {all.begin() + first - 1, all.begin() + last};
}

int Check(const std::vector<std::string>& folders) {
    std::size_t count = 0;
    for (const std::string& folder : folders) {
        for (const std::string& fault : CheckCatalogue(folder)) {
            std::cout << fault << '\n';
            ++count;
        }
    }
    std::cout << fmt::format("{} faults\n", count);
    // This becomes the exit status of the program, so a script can tell whether there were faults.
    return count == 0 ? 0 : 1;
}

int GenerateCampaign(int seed) {
    const CampaignPlan plan = PlanCampaign(seed);
    // Nothing is written unless every level could be made.
    std::vector<std::string> texts(plan.Recipes.size());
    // An exception from any level comes out of this call, before the first WriteAsset below.
    ForEachIndex(texts.size(), [&](std::size_t i) {
        const QuivarnLevelData level = Generate(plan.Recipes[i]);
        texts[i] = ToText(level);
    });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        WriteAsset(MainFolder, plan.Recipes[i].Entry.File, texts[i]);
    }
    WriteAsset(MainFolder, "catalogue", ToText(plan.Lists));
    // Only the catalogue goes to the second folder: it orders the same lists anew, with the main
    // folder as the place of the levels.
    WriteAsset(GentleFolder, "catalogue", ToText(OrderGently(plan.Lists, MainFolder)));
    return Check({MainFolder, GentleFolder});
}

std::string ScoreLine(const LevelEntry& entry) {
    const QuivarnLevelData level = ReadLevel(MainFolder, entry);
    if (const Faults faults = CheckLevel(level); !faults.empty()) {
        // A faulty level gets its first fault in place of the measurements, so nothing below runs
        // on it.
        return fmt::format("{:12} {}", entry.File, faults.front());
    }
    LevelDifficultyData maps;
    SimulatorController simulator(maps);
    simulator.SetLevelData(level);
    // The simulator knows no tunnels, and so cannot solve every sound level.
    std::string score = "-";
    if (simulator.IsLevelSolvable()) {
        simulator.StartMapping();
        score = std::to_string(simulator.GetDifficultyScore());
    }
    const Dependencies dependencies(level);
    return fmt::format("{:12} {:10} {:2}x{:<3} {:6} {:5} {:5.0f}% {:7.0f} {:>6}", entry.File, NameOf(entry.Difficulty),
                       level.XSize, level.YSize, level.Arrows.size(), dependencies.FreeAtStart(), 100 * Coverage(level),
                       dependencies.Effort(), score);
}

void Score(const std::vector<LevelEntry>& entries) {
    std::vector<std::string> lines(entries.size());
    // The lines are collected first and printed afterwards, in the order of the entries and not in
    // that of completion.
    ForEachIndex(entries.size(), [&](std::size_t i) { lines[i] = ScoreLine(entries[i]); });
    std::cout << "level        label      board  arrows  free filled  effort  score\n";
    for (const std::string& line : lines) {
        std::cout << line << '\n';
    }
}

void Sheet(const std::vector<LevelEntry>& entries, bool isInColor, const std::string& path) {
    std::vector<SheetItem> items;
    for (const LevelEntry& entry : entries) {
        const QuivarnLevelData level = ReadLevel(MainFolder, entry);
        const std::string label = entry.Difficulty == LevelDifficultyType::Normal ? "" : NameOf(entry.Difficulty);
        items.push_back({fmt::format("{} {} ({})", entry.File, label, level.Arrows.size()), level});
    }
    SaveSheet(items, isInColor, path);
}

QuivarnLevelData Draft(const std::string& shape, int arrows, std::uint64_t seed) {
    constexpr int CellsPerArrow = 8;
    // Mechanics is left at its default of zero for every kind. The shape is sized by the arrows:
    // 50 of them ask for about 400 cells.
    return Generate({.Entry = {shape},
                     .Shape = Silhouette(shape).WithCells(arrows * CellsPerArrow),
                     .Arrows = arrows,
                     .Choices = ChoicesFor(arrows, LevelDifficultyType::Normal),
                     .Seed = seed});
}

int Run(const Arguments& arguments) {
    const std::string command = arguments.Text(0);
    if (command == "generate") {
        return GenerateCampaign(arguments.Number(1, CampaignSeed));
    }
    if (command == "check") {
        return Check(arguments.Words.size() > 1 ? std::vector{arguments.Text(1)}
                                                : std::vector{MainFolder, GentleFolder});
    }
    if (command == "score") {
        Score(ChosenEntries(arguments, 1));
    } else if (command == "sheet") {
        // The levels are numbered from the third word on, as the second is the PNG path. "plain"
        // counts only as the fifth word, so both level numbers must come before it.
        Sheet(ChosenEntries(arguments, 2), arguments.Text(4, "") != "plain", arguments.Text(1));
    } else if (command == "draft") {
        std::cout << ToText(Draft(arguments.Text(1), arguments.Number(2), arguments.Number(3, 1)));
    } else if (command == "scatter") {
        const Shape shape = Silhouette(arguments.Text(1)).WithCells(arguments.Number(2));
        std::cout << ToText(Scatter(shape, 3, 12, arguments.Number(3, 1)));
    } else {
        throw ArgumentError(Usage);
    }
    return 0;
}

} // namespace

// The program's own name is skipped, so word 0 is the command. The line break before the error
// moves it off an unfinished progress line.
int main(int argc, char** argv) try { return Run({{argv + 1, argv + argc}}); } catch (const std::exception& error) {
    std::cerr << "\nlevels: " << error.what() << '\n';
    return 1;
}

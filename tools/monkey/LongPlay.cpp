/*
 * Plays the game through many sessions on a simulated calendar and fails when the player gets
 * stuck, progress goes back or memory grows. `Run` repeats `Session` until the level or the day
 * limit is reached; a session launches the game if needed, plays some levels, and leaves the game
 * in the background or killed with the clock moved on. Before each level a census is sampled, and
 * after it progress and holdings are checked; the samples are judged for growth at the end. The
 * choices are drawn from one seeded generator, so adding or reordering a draw changes the run that
 * a seed gives.
 */
#include "monkey/LongPlay.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "engine/core/Time.h"
#include "monkey/Play.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/play/ArrowsController.h"

#include <ranges>
#include <span>

namespace monkey {
namespace {

// Counts the board's node and everything below it, or 0 without a board. `Session` takes this off
// the census, as the size of a board says nothing about growth.
int BoardNodes() {
    const auto* game = puzzle::FindQuivarnController();
    const auto* board = game ? game->GameRefs().ArrowsController.Get() : nullptr;
    if (!board) {
        return 0;
    }
    int count = 0;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        ++count;
        for (const Node* child : node.Children()) {
            visit(*child);
        }
    };
    visit(board->GetNode());
    return count;
}

} // namespace

// Compares the first third of the boards that came right after a launch with the last third, and
// leaves out the middle. Of 20 such boards, the first 6 stand against the last 6; fewer than 15
// give thirds below 5 and no verdict.
std::optional<std::string> LongPlay::FindGrowth(const std::vector<Sample>& samples) {
    constexpr std::size_t FewestInAThird = 5;
    std::vector<const Census*> firsts;
    for (const Sample& sample : samples) {
        if (sample.LevelsSinceLaunch == 0 && sample.Level >= GrowthFromLevel) {
            firsts.push_back(&sample.Counts);
        }
    }
    const std::size_t third = firsts.size() / 3;
    if (third < FewestInAThird) {
        return std::nullopt;
    }
    // The least of each third is compared, not the mean, so that a few large boards don't pass for
    // growth: only what raises the floor counts. The range must not be empty, which the check on
    // `third` ensures.
    const auto least = [](std::span<const Census* const> counts, auto measure) {
        return std::ranges::min(counts | std::views::transform(measure));
    };
    const auto objects = [](const Census* counts) { return static_cast<long>(counts->Objects - counts->BoardObjects); };
    const auto heap = [](const Census* counts) { return counts->HeapBytes; };
    const std::span<const Census* const> early(firsts.data(), third);
    const std::span<const Census* const> late(firsts.data() + firsts.size() - third, third);
    std::vector<std::string> grown;
    // Only a rise beyond the allowance counts: from 3,700 objects, 3,850 is still within it and
    // 3,851 is not.
    if (least(late, objects) - least(early, objects) > GrowthAllowance.Objects) {
        grown.push_back(
            fmt::format("at least {1} objects beside the board, not {0}", least(early, objects), least(late, objects)));
    }
    if (least(late, heap) - least(early, heap) > GrowthAllowance.HeapBytes) {
        grown.push_back(fmt::format("at least {1:.1f} MB of heap, not {0:.1f}",
                                    static_cast<double>(least(early, heap)) / 1e6,
                                    static_cast<double>(least(late, heap)) / 1e6));
    }
    if (grown.empty()) {
        return std::nullopt;
    }
    return fmt::format("the game grows with levels played: of the first boards after a launch, the last {} held more "
                       "than the first: {}",
                       third, fmt::join(grown, "; "));
}

std::string LongPlay::Summary::Describe() const {
    return fmt::format("level {} after {:.1f} days and {:.0f} s of play: {} sessions, {} levels lost, {} refills, {} "
                       "waits for hearts, {} rotating levels",
                       Level, Days, PlayedSeconds, Sessions, Losses, Refills, Waits, RotatingLevels);
}

// Reaching level 450 reserves 1,350 samples. A negative target is taken as 0, since cast to an
// unsigned size it would ask for an enormous amount.
LongPlay::LongPlay(drive::Player& game, Options options)
    : _game(game), _options(options), _random(options.Seed), _start(game.Clock()) {
    // Room for a sample of each level played, lost ones too, so that the census, which counts the bot's heap as well,
    // does not see the samples grow.
    _summary.Samples.reserve(3 * static_cast<std::size_t>(std::max(_options.UntilLevel, 0)));
}

LongPlay::Summary LongPlay::Run() {
    const Action before = _game.AfterFrame;
    // The hook captures this object and calls the one it replaces, so the old one must be put back
    // on both ways out, after a failure as well as at the end.
    _game.AfterFrame = [this, before] {
        // The frame that the driver stepped, which stands still in the background.
        _summary.PlayedSeconds += Time::UnscaledDelta();
        Invoke(before);
    };
    try {
        while (_highestLevel < _options.UntilLevel && Days() < _options.MostDays) {
            Session();
        }
        if (_highestLevel < _options.UntilLevel) {
            throw drive::DriveError(fmt::format("the player stands at level {} of the {} to reach, after {:.1f} days",
                                                _highestLevel, _options.UntilLevel, Days()));
        }
        if (const auto growth = FindGrowth(_summary.Samples)) {
            throw drive::DriveError(*growth);
        }
    } catch (const std::exception& error) {
        _game.AfterFrame = before;
        // Failures of every standard exception type, the two thrown above included, leave as a
        // `DriveError` that names the seed, day and level, which is what it takes to play the run
        // again.
        throw drive::DriveError(fmt::format("long play with seed {} failed on day {:.1f}, level {}: {}", _options.Seed,
                                            Days(), _highestLevel, error.what()));
    }
    _game.AfterFrame = before;
    _summary.Level = _highestLevel;
    _summary.Days = Days();
    return _summary;
}

void LongPlay::Session() {
    ++_summary.Sessions;
    // A game left in the background is still running and is carried on, so its count of levels
    // since launch goes on too.
    if (!_game.IsRunning()) {
        _game.Launch();
        _levelsSinceLaunch = 0;
    }
    // Some days nothing goes right, and the player keeps at it until the hearts run out.
    const bool isBadDay = Chance(0.12);
    const double lossChance = isBadDay ? 0.8 : _options.LossChance;
    for (int levels = isBadDay ? 12 : Between(1, 6); levels > 0 && _highestLevel < _options.UntilLevel; --levels) {
        if (!ReachLevel()) {
            return;
        }
        Census counts = Census::Take();
        // Taken off at once, while the board that the census counted is still the one standing.
        counts.Nodes -= BoardNodes();
        // A sample is kept for every level of the run; the nodes by view and place would make the bot's own heap,
        // which the census counts too, grow by a tenth of a megabyte a level.
        counts.Views.clear();
        counts.ViewObjects.clear();
        counts.Places.clear();
        // The count is raised after it is stored, so the first board after a launch is stored as
        // 0, the mark `FindGrowth` looks for.
        _summary.Samples.push_back({_game.Get("CurrentLevel").AsInt(), Days(), _levelsSinceLaunch++, counts});
        _summary.RotatingLevels += Systems().LevelSystem().IsRolodexLevel() ? 1 : 0;
        if (Chance(lossChance)) {
            LoseLevel();
        } else {
            _game.Solve();
        }
        CheckProgress();
    }
    // Off to something else: for a while with the game in the background, or closed for the night.
    if (Chance(0.4)) {
        _game.Background(Between(5, 120) * 60.0);
    } else {
        // Killed before the clock moves, so the time passes with the game closed and the next
        // session starts with a launch.
        _game.Kill();
        _game.AdvanceClock(Chance(0.15) ? Between(1, 5) * Day : Between(6, 20) * Hour);
    }
}

bool LongPlay::ReachLevel() {
    // Set once for the whole way to a board: neither a button pressed nor hearts refilled extends
    // it.
    const double deadline = Time::UnscaledNow() + 4 * drive::GameDriver::PatienceSeconds;
    while (!_game.IsBoardSteady()) {
        if (Time::UnscaledNow() > deadline) {
            throw drive::DriveError("found no way to a level; " + _game.Describe());
        }
        if (_game.IsOpen(Views::LivesPopup) && _game.Get("LivesCount").AsInt() == 0) {
            if (!HandleNoLives()) {
                return false;
            }
            continue;
        }
        _game.Wait(_game.PressOn() ? 0.5f : 0.25f);
    }
    return true;
}

bool LongPlay::HandleNoLives() {
    // The way to refill after the free one is drawn anew each time, an ad or a paid refill with
    // equal chance.
    const std::string_view ways[] = {"RefillFree", Chance(0.5) ? "LifeForAd" : "Refill"};
    _summary.Refills += _game.RefillHearts(ways, 20);
    // The hearts themselves decide whether to go on, not the number of refills reported.
    if (_game.Get("LivesCount").AsInt() > 0) {
        return true;
    }
    // Come back once the hearts have grown again.
    ++_summary.Waits;
    _game.Kill();
    _game.AdvanceClock(Between(100, 200) * 60.0);
    _game.Launch();
    // The relaunch makes the next board a first one again, so its sample counts towards growth.
    _levelsSinceLaunch = 0;
    return true;
}

void LongPlay::LoseLevel() {
    ++_summary.Losses;
    // Held from the start, so the loop also ends when this level is gone and doesn't go on to
    // blunder in whatever follows it.
    const Ref<Object> level = puzzle::FindQuivarnController()->GameRefs().ArrowsController->LevelScope();
    while (level && !IsLevelLost()) {
        try {
            // A game fault is caught first and passed on; otherwise the handler below could take
            // it for having no blocked arrow left to try.
            _game.Blunder();
        } catch (const drive::GameFault&) {
            throw;
        } catch (const drive::DriveError&) {
            // Every blocked arrow has been tried once: the rest of the board is played out.
            if (level && !IsLevelLost()) {
                _game.Solve();
            }
            return;
        }
    }
}

void LongPlay::CheckProgress() {
    // Read once a level, the causes cannot be held to their offers; what the player holds is held to the ledger.
    if (const auto holdings = Holdings::Read(_game)) {
        _grants.LoseSight();
        _grants.Observe(*holdings);
    }
    const int level = _game.Get("CurrentLevel").AsInt();
    // Standing at the same level is fine, as after a loss; only a lower one is an error.
    if (level < _highestLevel) {
        throw drive::DriveError(fmt::format("progress went back from level {} to {}", _highestLevel, level));
    }
    // A level is told once, when first reached, because `_highestLevel` catches up below. The
    // sample read here exists, as `Session` adds one before each check.
    if (level > _highestLevel && Tell && level % 25 == 0) {
        Tell(fmt::format("level {} on day {:.1f}, {}", level, Days(), _summary.Samples.back().Counts.Describe()));
        if (_options.CountKinds) {
            TellKinds();
        }
    }
    _highestLevel = level;
}

void LongPlay::TellKinds() {
    // The board's own differ with the level, and are left out.
    const std::map<std::string, int> kinds = Census::CountKinds();
    // The first call only keeps the counts that later calls are compared with.
    if (_firstKinds.empty()) {
        _firstKinds = kinds;
        return;
    }
    std::map<std::string, int> changes;
    for (const auto& [kind, count] : kinds) {
        changes[kind] += count;
    }
    // Subtracting over both maps also covers kinds that are in only one: 10 at first and 14 now
    // give +4, and 10 at first with none left give -10.
    for (const auto& [kind, count] : _firstKinds) {
        changes[kind] -= count;
    }
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [kind, change] : changes) {
        if (change != 0 && !kind.starts_with("board ")) {
            grown.emplace_back(change, kind);
        }
    }
    // Largest growth first, so the 20 lines shown reach kinds that shrank only when fewer than 20
    // grew.
    std::ranges::sort(grown, std::greater{});
    for (const auto& [change, kind] : grown | std::views::take(20)) {
        Tell(fmt::format("    {:+6} {} (now {})", change, kind, kinds.contains(kind) ? kinds.at(kind) : 0));
    }
}

// Measured on the game's clock, so the jumps between sessions count as days while `PlayedSeconds`
// leaves them out.
double LongPlay::Days() const {
    return (_game.Clock().EpochSeconds() - _start.EpochSeconds()) / Day;
}

} // namespace monkey

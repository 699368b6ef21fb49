#pragma once

#include "drive/Player.h"
#include "monkey/Census.h"
#include "monkey/Grants.h"

#include <random>

namespace monkey {

using namespace velkit;

/// A player who keeps coming back: from a fresh install, a few levels a session, a session or two a day. Now and then
/// a level is lost; when the hearts run out they are refilled as the game offers, or waited for.
class LongPlay {
public:
    struct Options {
        std::uint64_t Seed = 1;
        /// Plays until the player stands at this level...
        int UntilLevel = 450;
        /// ...or this many days have passed on the clock.
        double MostDays = 365;
        /// How often a level is played badly until it is lost.
        double LossChance = 0.12;
        /// Also says which kinds of object grew since the first report; needs `engine::Handle::TrackObjects()`.
        bool CountKinds = false;
    };

    struct Sample {
        int Level = 0;
        double Day = 0;
        /// How many levels this run of the game played before this one: 0 for the first board after a launch.
        int LevelsSinceLaunch = 0;
        /// Taken as the level's board is ready, less the board's own nodes.
        Census Counts;
    };

    struct Summary {
        int Level = 0;
        double Days = 0;
        double PlayedSeconds = 0;
        int Sessions = 0;
        int Losses = 0;
        int Refills = 0;
        int Waits = 0;
        /// Of the levels played, those that came round after the campaign's last.
        int RotatingLevels = 0;
        std::vector<Sample> Samples;

        std::string Describe() const;
    };

    /// What the game may grow by over a long run, seen at the first board after a launch, which each run of the game
    /// reaches the same way: from level 50, by when the features have opened, the last third of those boards against
    /// the first. Over 450 levels of seeds 2 and 7, the fewest objects beside the board in each 50 levels stayed
    /// within 3,690 and 3,844, and the least heap rose from 4.6 to 5.2 MB as larger boards filled the pools. What a
    /// kill does not clear, one object or 100 KB a level, grows these by hundreds, or tens of megabytes.
    static constexpr int GrowthFromLevel = 50;
    static constexpr Census::Allowance GrowthAllowance{.Objects = 150, .HeapBytes = 2'000'000};
    /// Says what grew beyond `GrowthAllowance` across `samples`; nothing when too few boards came after a launch.
    static std::optional<std::string> FindGrowth(const std::vector<Sample>& samples);

    LongPlay(drive::Player& game, Options options);

    /// Plays from wherever the game stands. Throws `drive::DriveError` with the seed when the player is stuck, progress
    /// goes back, the game faults or, at the end, it grew.
    Summary Run();
    /// A line for each stage of the run, as it happens.
    std::function<void(const std::string&)> Tell;

private:
    void Session();
    /// Deals with what opens until a board is ready; false when the hearts are out and the player leaves.
    bool ReachLevel();
    bool HandleNoLives();
    void LoseLevel();
    void CheckProgress();
    void TellKinds();
    double Days() const;
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    drive::Player& _game;
    Options _options;
    std::mt19937_64 _random;
    DateTime _start;
    int _highestLevel = 0;
    int _levelsSinceLaunch = 0;
    GrantWatch _grants;
    Summary _summary;
    std::map<std::string, int> _firstKinds;
};

} // namespace monkey

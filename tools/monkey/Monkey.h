#pragma once

#include "drive/Player.h"
#include "monkey/Census.h"
#include "monkey/Grants.h"

#include <random>

namespace monkey {

using namespace velkit;

/// Taps, drags and pinches on anything at any moment, while the clock jumps, services lag, fail and drop out, remote
/// payloads arrive and the game is killed. Now and then it stops to check that a player could carry on: that a level
/// is within reach, progress has held and every purchase has arrived once.
class Monkey {
public:
    struct Options {
        std::uint64_t Seed = 1;
        /// Of play on the game's own clock, which the jumps leave alone.
        double Minutes = 10;
        /// Between two checks, on the same clock.
        double CheckEverySeconds = 90;
    };

    struct Summary {
        int Actions = 0;
        int Checks = 0;
        /// Checks begun with a service slow, failing or offline.
        int ChecksWithServicesDown = 0;
        /// Checks in which the player, out of hearts with no refill to be had, waited for the heart the game promised.
        int HeartWaits = 0;
        /// Checks that ended out of hearts, the next held back by a clock set back, or by a remote setting.
        int HeartsHeldBack = 0;
        /// Checks that found the player out of hearts, and the levels lost on purpose on the way.
        int OutOfHearts = 0;
        int LevelsLost = 0;
        int Launches = 0;
        int Payloads = 0;
        /// The most purchases on record at once.
        int Purchases = 0;
        int HighestLevel = 0;
        double PlayedSeconds = 0;
        /// Grants checked, by cause.
        std::string Grants;
        /// Times that a restore or an erase started a new account, and the restores seen to land.
        int Restores = 0;
        int RestoresLanded = 0;
        /// How much the game, seen at a fresh board, grew over the last of three stretches of these levels, played from
        /// the last check on.
        int GrowthLevels = 0;
        Census::Growth Growth;
        int GrowthChecksCut = 0;
        /// Times that a restore on their way began the stretches again, and that they began after a wait for a heart
        /// that a clock set back held back.
        int GrowthRestarts = 0;
        int GrowthAfterWaits = 0;
        /// Times that the star total rose, each by just what the wins earned.
        int StarTotalsHeld = 0;
        std::string Describe() const;
    };

    Monkey(drive::Player& game, Options options);

    /// Throws `drive::DriveError` naming the seed, the action and the command that replays it.
    Summary Run();
    /// Seconds of the game's time played so far, also after `Run` threw.
    double PlayedSeconds() const { return _summary.PlayedSeconds; }
    /// Each action as it is taken.
    std::function<void(const std::string&)> Tell;
    /// Sets the game's clock back between two actions, as one of the monkey's own jumps would, and counts it as a jump
    /// does towards how long the next heart may be held back.
    void SetClockBack(double seconds);

    /// What grew beyond the allowance in each of these stretches, in the same place or view or of the same kind.
    static std::vector<std::string> GrownInEveryStretch(const std::vector<Census::Growth>& growths);

    /// How the program replays a seed.
    static std::string ReplayCommand(const Options& options);

private:
    /// One thing done to the game; says what, for the failure's message.
    std::string Act();
    std::string TapSomething();
    std::string Touch();
    std::string PlaySensibly();
    /// Loses level after level, as on a bad day, until the hearts run out; then plays on as a player would.
    std::string LoseStreak();
    std::string JumpClock();
    /// Moves the clock on by `seconds`, or back, and keeps count of how far it went back since a heart was due.
    void MoveClock(double seconds);
    std::string ChangeService();
    std::string SendPayload();
    std::string Restart();
    /// Saves more progress to the cloud, as another device would, for the game to find as it starts.
    std::string PlayElsewhere();

    /// Plays on by sensible taps, with the services as they are; throws if no level is ready within 30 s.
    void CheckRecovery();
    void CheckProgress();
    void CheckPurchases(bool isSettled);
    void CheckGrants();
    /// Plays on from the board that the last check reached: seen at a fresh board, the game must not grow with levels
    /// won.
    void CheckGrowth();
    void NoteResets();
    /// Whether the change in the record of the last fetch `record` replaced the local state with the cloud's.
    bool IsRestoreLanded(std::pair<std::int64_t, std::int64_t> record);
    /// What the cloud holds of this player's state: its level, or nothing without a document.
    std::optional<int> ReadCloudLevel();
    void CheckStars();
    /// Holds the star total to the stars that the wins since the last action earned.
    void CheckTotalStars(int earned);

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
    Vec2 AnyPoint();

    drive::Player& _game;
    Options _options;
    std::mt19937_64 _random;
    Summary _summary;
    int _highestLevel = 0;
    /// Set once an erase has been done or a restore has landed, which may take progress back.
    bool _mayReset = false;
    /// Whether an offer to erase or restore was open after the last action.
    bool _isResetShown = false;
    /// When the game last took a state from the cloud, as it said after the last action.
    std::optional<std::pair<std::int64_t, std::int64_t>> _fetchRecord;
    /// Whether the cloud held a state for this player after the last action, which a fetch may have applied.
    bool _hadCloudState = false;
    /// The best stars of each level that the game keeps, by level.
    std::map<int, int> _bestStars;
    /// The star total that the star mode keeps, which a zone's gate reads, and the gates opened, as the last action
    /// left them.
    std::optional<int> _totalStars;
    int _gatesOpened = 0;
    /// How far the clock was set back since the promised heart was last seen due, which holds the next heart back as
    /// long; and the longest interval between two hearts that the game was seen to have, which a remote setting may
    /// shorten after a heart was promised.
    double _secondsSetBack = 0;
    std::int64_t _longestHeartInterval = 0;
    /// How often sensible play throws a level away, for this seed: on some seeds the player keeps losing.
    double _blunderChance = 0;
    GrantWatch _grants;
    /// The latest that the clock stood at in a frame since the grants were last read.
    std::int64_t _latestClock = 0;
    ReviveTally _revives;
    WinTally _wins;
    AdCoinTally _adCoins;
};

} // namespace monkey

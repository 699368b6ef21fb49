#pragma once

#include "badinput/LearntCache.h"
#include "badinput/Mutator.h"
#include "drive/Player.h"
#include "drive/TempFolder.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace badinput {

using namespace velkit;

NAMED_ENUM(Target, Remote, Variable, Document, Level);

struct Outcome {
    /// What was damaged, and how.
    std::string Damage;
    /// Empty when the game coped.
    std::string Failure;
    /// The damaged board left no arrow free, so the level could only be lost.
    bool IsDeadlocked = false;
    /// The damaged catalogue left the build without levels, so the game stopped at start and was started again
    /// without the damage.
    bool IsRefused = false;
    /// The saved entries the damage may rightly change: these are not held to their old values.
    std::set<std::string> Touched;
    /// Set when the damaged start left no heart: how the player came by one, or why none could come.
    std::string HeartWait;
};

/// A player a few levels in, and the cases that damage a copy of that player's data before the game starts.
/// A case passes when the game starts, a level can be played by taps, the state that was not damaged is still there,
/// and the game starts again afterwards.
class Harness {
public:
    /// Keeps what it learns in the build's own file (`LearntCache::BuildPath`).
    Harness();
    /// Keeps it in `cache`, or, without one, learns everything afresh and keeps nothing.
    explicit Harness(std::optional<std::filesystem::path> cache);

    Outcome Run(Target target, std::uint64_t seed);

    const std::vector<std::string>& Topics() const { return _topics; }
    const std::vector<std::string>& Keys() const { return _keys; }
    /// What the levels drive: a damaged level may change these.
    const std::set<std::string>& DrivenByLevel() const { return _drivenByLevel; }

    /// Runs after the damaged start, before the check; a test plants a fault there to see it caught.
    std::function<void(drive::Player&)> AfterStart;
    /// Runs after the level is won and the game started again, before the second check.
    std::function<void(drive::Player&)> AfterRestart;
    /// The other entries that a start changes when this one is lost or out of range, and that a level won and a tour
    /// of the home screens then change. Learnt when first asked for.
    const std::set<std::string>& DependantsOf(const std::string& key);
    /// Learns them all now, so that no case pays for it.
    void LearnAllDependants();
    /// The saved entries that a valid payload of this topic changes beyond what an undamaged player is left with,
    /// sent at start or during a level: each number in it at -1, 0 and a million, each flag turned over. Learnt when
    /// first asked for.
    const std::set<std::string>& DrivenByTopic(const std::string& topic);
    /// The entries that a restore rebuilds otherwise when this top-level entry of a cloud document is missing, at
    /// start and after a won level.
    const std::set<std::string>& DerivedFromDocument(const std::string& collection, const std::string& entry);
    /// The entries that change when this list of a level catalogue is shifted by one at its head, as an item removed
    /// or put in would shift it.
    const std::set<std::string>& DrivenByList(const std::string& catalogue, const std::string& list);
    /// What a player out of hearts changes by putting the phone down until the next one comes, and then playing.
    const std::set<std::string>& DrivenByWaiting();
    /// Seconds of learning so far, and how many things were learnt.
    double LearningSeconds() const { return _learningSeconds; }
    int Learnt() const { return _learnt; }
    /// How many things were read back from the cache instead of learnt.
    int Recalled() const { return _recalled; }
    /// Which cache file, what it held, and why it was set aside if it was; empty without a cache.
    std::string CacheNote() const { return _cache ? _cache->Note() : std::string(); }
    /// Called with true as the harness's own work starts and false as it ends, so that a caller can leave it out of a
    /// case's time, which is the game's: learning, and damaging a case's data, which for a file made long takes
    /// longer than the game takes to refuse it.
    std::function<void(bool)> OnOwnWork;
    /// A variable case writes this number to this entry instead of a seeded damage, so that a test can replay a case
    /// of a long run whatever the seeds now pick.
    std::optional<std::pair<std::string, int>> NumberDamage;

private:
    struct Saved {
        std::string Type;
        std::string Area;
        std::string Collection;
        Json Value;
    };

    void MakeTemplate();
    /// What has been learnt, as the cache keeps it, and back.
    Json LearntAsJson() const;
    /// Takes what the cache holds that is not yet known here; says whether it took anything.
    bool Recall();
    /// Adds what has been learnt to the cache.
    void Keep();
    /// What `map` holds for `name`, looked for again in the cache when it holds nothing yet.
    template <class Map> const typename Map::mapped_type* Find(Map& map, const typename Map::key_type& name) {
        auto found = map.find(name);
        if (found == map.end() && Recall()) {
            found = map.find(name);
        }
        return found == map.end() ? nullptr : &found->second;
    }
    void Prepare(drive::Player& game, const std::string& folder) const;

    /// One for each `Target`, in `Targets.h`.
    class DamageTarget;
    class RemoteTarget;
    class VariableTarget;
    class DocumentTarget;
    class LevelTarget;
    std::unique_ptr<DamageTarget> MakeTarget(Target target);
    /// Starts the damaged game; when the game refuses the damage as it should, starts it again without the damage.
    static void StartDamaged(drive::Player& game, const DamageTarget& damaged, Outcome& outcome);
    /// Plays a damaged case through from its start, and holds the game to what every kind of damage must leave.
    void PlayCase(drive::Player& game, const DamageTarget& damaged, bool tours, std::set<std::string>& touched,
                  Outcome& outcome);
    /// The key, and what a start derives from it.
    void Touch(const std::string& key, std::set<std::string>& touched);
    enum class Ending { Abandoned, Won, WonAndToured };
    /// The values after an undamaged start at `position` (0 for the template's own), a level that ends so, and a
    /// start again.
    const std::map<std::string, Json>& Baseline(bool isRestored, Ending ending, int position);
    /// `afterStart` runs once the game has started, before the level; `started` receives the values then.
    std::map<std::string, Json> EndLevel(bool isRestored, Ending ending,
                                         const std::function<void(drive::Player&)>& prepare,
                                         const std::function<void(drive::Player&)>& afterStart = {},
                                         std::map<std::string, Json>* started = nullptr) const;
    /// Tells `OnOwnWork` as the outermost piece of the harness's own work starts and ends.
    class OwnWork {
    public:
        explicit OwnWork(Harness& harness) : _harness(harness) { Tell(_harness._ownWorkDepth++ == 0, true); }
        OwnWork(const OwnWork&) = delete;
        OwnWork& operator=(const OwnWork&) = delete;
        ~OwnWork() { Tell(--_harness._ownWorkDepth == 0, false); }

    private:
        void Tell(bool isOutermost, bool isStarting) const {
            if (isOutermost && _harness.OnOwnWork) {
                _harness.OnOwnWork(isStarting);
            }
        }
        Harness& _harness;
    };
    /// Times a piece of learning, which is the harness's own work.
    class Learning;
    /// Out of hearts, waits for the next as a player would; says how, or why no heart came.
    static std::string WaitForHeart(drive::Player& game);
    /// The keys in which `values` differ from `from`.
    static void Differences(const std::map<std::string, Json>& values, const std::map<std::string, Json>& from,
                            std::set<std::string>& into);
    /// Puts the player at this level, counted from 0.
    static void MoveTo(drive::Player& game, int position);
    /// The keys that a start with the level moved to `level`, in the saved entries and in the cloud, changes.
    std::set<std::string> ChangedByLevel(int level, const std::map<std::string, Json>& plain,
                                         const std::map<std::string, Json>& restored) const;

    /// What differs, among the stable values that the damage did not touch. After a level, `ended` holds what an
    /// undamaged level that ended alike left; with `excuseEnded` the keys that such a level changes may differ too,
    /// as the damage may change what a level earns.
    std::string Compare(const drive::Player& game, const std::set<std::string>& stable,
                        const std::set<std::string>& touched, const std::map<std::string, Json>* ended = nullptr,
                        bool excuseEnded = false) const;
    /// Every document, and a forced sync in the user's state so that a start restores them all.
    std::map<std::string, std::string> DocumentTexts() const;
    void WriteDocuments(const std::string& folder, const std::map<std::string, std::string>& texts) const;
    /// The values of an undamaged start, after `prepare` has had the data folder.
    std::map<std::string, Json> StartUndamaged(const std::function<void(drive::Player&)>& prepare) const;
    /// Plays the board by taps until it empties or no arrow is free, and waits for the game to credit a win; says
    /// whether the level was won.
    static bool PlayBoard(drive::Player& game);
    /// Whether the game stops for an update; fails when it does so without `sent` asking for a later build.
    static bool StopsForUpdate(const drive::Player& game, const std::pair<std::string, std::string>& sent,
                               std::string& failure);
    /// Goes home from a won level, and opens and closes each screen there that reads saved or remote data.
    static void TourHome(drive::Player& game);

    TempFolder _template;
    std::optional<engine::DateTime> _clock;
    std::map<std::string, Saved> _saved;
    /// The values that an undamaged start keeps as they were, without a restore and with one.
    std::set<std::string> _stable;
    std::set<std::string> _stableAfterRestore;
    /// What a level moved far ahead or back to the start changes by the game's own rules: what it unlocks, and what
    /// a new level resets. A damaged level that the game accepts may change these too.
    std::set<std::string> _drivenByLevel;
    /// Where the player's own cloud copy differs from the device, its values: a start that restores it keeps the
    /// state too.
    std::map<std::string, Json> _restored;
    std::map<std::string, std::set<std::string>> _dependants;
    /// The values of an undamaged start, without a restore and with one.
    std::map<std::string, Json> _plain;
    std::map<std::string, Json> _plainRestored;
    std::map<std::string, std::set<std::string>> _drivenByTopic;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> _derivedFromDocument;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> _drivenByList;
    std::optional<std::set<std::string>> _drivenByWaiting;
    double _learningSeconds = 0;
    int _learnt = 0;
    int _recalled = 0;
    std::optional<LearntCache> _cache;
    int _learningDepth = 0;
    int _ownWorkDepth = 0;
    std::map<std::tuple<bool, Ending, int>, std::map<std::string, Json>> _baselines;
    /// The level files' catalogue, as the game reads it.
    Json _catalogue;
    std::vector<std::string> _topics;
    std::map<std::string, std::string> _topicDefaults;
    std::vector<std::string> _keys;
    std::map<std::string, Json> _documents;
    int _level = 0;
};

} // namespace badinput

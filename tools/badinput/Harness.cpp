#include "badinput/Harness.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/Variables/Database.h"
#include "engine/storage/Preferences.h"
#include "platform/local/DocumentFile.h"
#include "platform/local/ServiceSettings.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/play/ArrowsController.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <mutex>

namespace badinput {
namespace {

using drive::Player;
using namespace engine;

constexpr const char* PlayerId = "damaged-player";
constexpr int TemplateLevels = 36;
constexpr float SettleSeconds = 1;
const char* const Collections[] = {"UserState", "IAPRecords", "Others"};
/// The entries that say how far the player is; the rest of the level's area follows them.
const char* const LevelKeys[] = {"CurrentLevel", "PreDefinedLevel", "UserStateLastSavingLevel"};
/// What the player holds: coins, cash, stock, stars and progress. Learning sees what the game does, faults and all:
/// a game that threw the coins away whenever a saved entry was out of range would teach that the entry drives the
/// coins, and the loss would be excused. So a holding is excused for a damaged entry or topic only where the game's
/// rules say that it moves with it, as listed here.
bool IsHolding(std::string_view key) {
    return key == "Coins" || key == "Cash" || key == "TotalStars" || key == "StarsInLevelProgress" ||
           key.ends_with("Inventory") || std::ranges::find(LevelKeys, key) != std::end(LevelKeys);
}
/// The holdings that an entry or a topic moves by the game's rules: the stars kept for each level are those of the
/// levels up to the one the player is on, and the level last saved is the level the player is on.
const std::map<std::string_view, std::set<std::string_view>> HoldingsMovedBy = {
    {"CurrentLevel", {"StarsInLevelProgress", "UserStateLastSavingLevel"}},
    {"PreDefinedLevel", {"StarsInLevelProgress"}},
};

/// Adds to `touched` what was learnt of `source`, but for the holdings that it does not move by the rules.
void Excuse(std::string_view source, const std::set<std::string>& learnt, std::set<std::string>& touched) {
    const auto moved = HoldingsMovedBy.find(source);
    for (const std::string& key : learnt) {
        if (!IsHolding(key) || (moved != HoldingsMovedBy.end() && moved->second.contains(key))) {
            touched.insert(key);
        }
    }
}

/// Past everything that a level unlocks.
constexpr int FarLevel = 10'000;
constexpr const char* MainCatalogue = "levels/main/catalogue.json";
constexpr const char* GentleCatalogue = "levels/gentle/catalogue.json";
/// The local cloud's own table, written directly so that a document can hold text that is not JSON.
constexpr const char* DocumentSchema = "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT "
                                       "NULL, fields TEXT NOT NULL, PRIMARY KEY (collection, id))";

void CopyFolder(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string Shorten(std::string text) {
    constexpr std::size_t Most = 160;
    const std::size_t size = text.size();
    text.resize(std::min(size, Most));
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            c = '?';
        }
    }
    return size > Most ? fmt::format("{}... ({} bytes)", text, size) : text;
}

/// Valid payloads beside `payload`: each number in it, down to the members of an array's first record, at the edges
/// a reader must take, and each flag turned over.
void Vary(Json& root, Json& node, int depth, std::vector<std::string>& into) {
    constexpr int Deepest = 3;
    if (depth > Deepest) {
        return;
    }
    if (node.IsObject()) {
        for (auto& [key, value] : node.AsObject()) {
            Vary(root, value, depth + 1, into);
        }
    } else if (node.IsArray() && !node.AsArray().empty()) {
        Vary(root, node.AsArray().front(), depth + 1, into);
    } else if (node.IsNumber()) {
        const Json original = node;
        for (const int edge : {-1, 0, 1'000'000}) {
            if (original != Json(edge)) {
                node = edge;
                into.push_back(root.Dump());
            }
        }
        node = original;
    } else if (node.IsBool()) {
        node = !node.AsBool();
        into.push_back(root.Dump());
        node = !node.AsBool();
    }
}

/// `root` with one member of a record in it left out, for each member of the records down to an array's first.
void Thin(Json& root, Json& node, int depth, std::vector<std::string>& into) {
    constexpr int Deepest = 3;
    if (depth > Deepest) {
        return;
    }
    if (node.IsObject()) {
        const Json whole = node;
        for (const auto& [key, value] : whole.AsObject()) {
            node.AsObject().Remove(key);
            into.push_back(root.Dump());
            node = whole;
        }
        for (auto& [key, value] : node.AsObject()) {
            Thin(root, value, depth + 1, into);
        }
    } else if (node.IsArray() && !node.AsArray().empty()) {
        Thin(root, node.AsArray().front(), depth + 1, into);
    }
}

/// Whether a level file, damaged, is still read as a board of other pieces than it was made with: its size, cells,
/// arrows or tunnels. A catalogue is no board, and neither is a text that does not read.
bool ChangesPieces(const std::string& original, const std::string& damaged) {
    const std::optional<Json> before = Json::TryParse(original);
    const std::optional<Json> after = Json::TryParse(damaged);
    if (!before || !after || !before->IsObject() || !after->IsObject() || !before->Find("Arrows")) {
        return false;
    }
    return std::ranges::any_of(
        std::initializer_list<const char*>{"XSize", "YSize", "AllIndices", "Arrows", "GridObjects"},
        [&](const char* key) {
            const Json* was = before->Find(key);
            const Json* is = after->Find(key);
            return !was || !is ? was != is : *was != *is;
        });
}

/// What the game logs when a level it read has nothing left to play and it stands in a board of its own.
constexpr std::string_view StandInLine = "there is no arrow to play";

/// Gathers what the game logs of the pieces it leaves out of a level, for as long as it lives, beside the sink it
/// found.
class ScopedLevelRepairLog {
public:
    explicit ScopedLevelRepairLog(std::vector<std::string>& into) {
        _previous = Log::SetSink([this, &into](LogType type, std::string_view line) {
            if (type == LogType::Error && (line.find("is left out") != std::string_view::npos ||
                                           line.find(StandInLine) != std::string_view::npos)) {
                const std::scoped_lock lock(_mutex);
                into.emplace_back(line);
            }
            if (_previous) {
                _previous(type, line);
            } else {
                fmt::print(stderr, "{}\n", line);
            }
        });
    }
    ScopedLevelRepairLog(const ScopedLevelRepairLog&) = delete;
    ScopedLevelRepairLog& operator=(const ScopedLevelRepairLog&) = delete;
    ~ScopedLevelRepairLog() { Log::SetSink(std::move(_previous)); }

private:
    Log::Sink _previous;
    std::mutex _mutex;
};

template <class T> T Pick(Mutator& mutator, std::initializer_list<T> values) {
    return *(values.begin() + static_cast<std::ptrdiff_t>(mutator.Below(values.size())));
}

} // namespace

class Harness::Learning {
public:
    explicit Learning(Harness& harness) : _harness(harness) {
        if (_harness._learningDepth++ == 0 && _harness.OnLearning) {
            _harness.OnLearning(true);
        }
    }
    Learning(const Learning&) = delete;
    Learning& operator=(const Learning&) = delete;
    ~Learning() {
        if (--_harness._learningDepth == 0) {
            ++_harness._learnt;
            _harness._learningSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
            if (_harness.OnLearning) {
                _harness.OnLearning(false);
            }
            // Learning that failed half-way has stored nothing new.
            if (std::uncaught_exceptions() == 0) {
                _harness.Keep();
            }
        }
    }

private:
    Harness& _harness;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

Harness::Harness() : Harness(LearntCache::BuildPath()) {}

Harness::Harness(std::optional<std::filesystem::path> cache) {
    MakeTemplate();
    if (!cache) {
        return;
    }
    // What is learnt holds only for the undamaged player it was learnt from, which the build alone should decide.
    Json player = Json::Members{};
    for (const auto& [key, saved] : _saved) {
        player["Saved"][key] = saved.Value;
    }
    for (const auto& [key, value] : _plain) {
        player["Started"][key] = value;
    }
    for (const auto& [key, value] : _plainRestored) {
        player["Restored"][key] = value;
    }
    for (const auto& [collection, fields] : _documents) {
        player["Documents"][collection] = fields;
    }
    for (const auto& [topic, text] : _topicDefaults) {
        player["Topics"][topic] = text;
    }
    player["DrivenByLevel"] = Json::Array(_drivenByLevel.begin(), _drivenByLevel.end());
    _cache.emplace(std::move(*cache), LearntCache::BuildKey(), LearntCache::Hash(player.Dump()));
    Recall();
}

void Harness::Differences(const std::map<std::string, Json>& values, const std::map<std::string, Json>& from,
                          std::set<std::string>& into) {
    for (const auto& [key, value] : values) {
        if (value != from.at(key)) {
            into.insert(key);
        }
    }
}

const std::set<std::string>& Harness::DrivenByTopic(const std::string& topic) {
    if (const auto found = Find(_drivenByTopic, topic)) {
        return *found;
    }
    const Learning learning(*this);
    const auto& toured = Baseline(false, Ending::WonAndToured, 0);
    const auto& won = Baseline(false, Ending::Won, 0);
    std::vector<std::string> payloads;
    if (std::optional<Json> payload = Json::TryParse(_topicDefaults.at(topic))) {
        Json root = *payload;
        Vary(root, root, 0, payloads);
    }
    std::set<std::string> driven;
    for (const std::string& payload : payloads) {
        // Sent before the start, ending the level either way a case ends it (with the home screens opened after it,
        // or killed as soon as it is won), and again in the middle of a level. A payload can change what follows a
        // win, so that a tour is no longer possible, or the next level starts on its own and its heart is lost to the
        // kill: each ending shows what the other cannot.
        for (const Ending ending : {Ending::WonAndToured, Ending::Won}) {
            try {
                std::map<std::string, Json> started;
                const auto ended = EndLevel(
                    false, ending, [&](Player& game) { game.Remote(topic, payload); }, {}, &started);
                Differences(started, _plain, driven);
                Differences(ended, ending == Ending::Won ? won : toured, driven);
            } catch (const std::exception&) {
                // A payload that stops the game for an update, or leaves no level to win, shows nothing more here.
            }
        }
        try {
            const auto ended = EndLevel(
                false, Ending::Won, [](Player&) {},
                [&](Player& game) {
                    game.ReachBoard();
                    game.Remote(topic, payload);
                    game.Step();
                });
            Differences(ended, won, driven);
        } catch (const std::exception&) {
        }
    }
    driven.erase("RemoteConfig");
    return _drivenByTopic[topic] = std::move(driven);
}

const std::set<std::string>& Harness::DerivedFromDocument(const std::string& collection, const std::string& entry) {
    const std::pair<std::string, std::string> name{collection, entry};
    if (const auto found = Find(_derivedFromDocument, name)) {
        return *found;
    }
    const Learning learning(*this);
    std::set<std::string> derived;
    const auto& won = Baseline(true, Ending::WonAndToured, 0);
    // Missing; present but unreadable, as a text cut short or a number out of range; and a record in it, or in the
    // text it holds, short of one member, which its reader takes as that member's default.
    const Json fields = Json::Parse(DocumentTexts().at(collection));
    std::vector<std::optional<Json>> variants{std::nullopt};
    if (const Json* value = fields.Find(entry); value && value->IsString()) {
        variants.emplace_back(value->AsString().substr(0, value->AsString().size() / 2));
        if (std::optional<Json> inner = Json::TryParse(value->AsString())) {
            std::vector<std::string> thinned;
            Thin(*inner, *inner, 0, thinned);
            variants.insert(variants.end(), thinned.begin(), thinned.end());
        }
    } else if (value && value->IsNumber()) {
        variants.emplace_back(-1);
    } else if (value) {
        Json copy = *value;
        std::vector<std::string> thinned;
        Thin(copy, copy, 0, thinned);
        for (const std::string& text : thinned) {
            variants.emplace_back(Json::Parse(text));
        }
    }
    for (const std::optional<Json>& variant : variants) {
        const auto damage = [&](Player& game) {
            auto texts = DocumentTexts();
            Json damaged = fields;
            if (variant) {
                damaged[entry] = *variant;
            } else {
                damaged.AsObject().Remove(entry);
            }
            texts[collection] = damaged.Dump();
            WriteDocuments(game.Options.DataFolder, texts);
        };
        try {
            std::map<std::string, Json> started;
            const auto ended = EndLevel(true, Ending::WonAndToured, damage, {}, &started);
            Differences(started, _plainRestored, derived);
            Differences(ended, won, derived);
        } catch (const std::exception&) {
            // Nothing to learn from a restore that leaves no level to win.
        }
    }
    derived.erase(entry);
    return _derivedFromDocument[name] = std::move(derived);
}

const std::set<std::string>& Harness::DrivenByList(const std::string& catalogue, const std::string& list) {
    const std::pair<std::string, std::string> name{catalogue, list};
    if (const auto found = Find(_drivenByList, name)) {
        return *found;
    }
    const Learning learning(*this);
    std::set<std::string> driven;
    std::string text;
    {
        Player game;
        Prepare(game, _template.Path());
        const Engine engine(game.Options);
        text = Assets::Read(catalogue);
    }
    const Json original = Json::Parse(text);
    const Json* items = original.Find(list);
    std::vector<std::string> shifted;
    if (items && items->IsArray() && !items->AsArray().empty()) {
        Json removed = original;
        Json::Array& head = removed[list].AsArray();
        head.erase(head.begin());
        shifted.push_back(removed.Dump());
        Json doubled = original;
        Json::Array& again = doubled[list].AsArray();
        again.insert(again.begin(), again.front());
        shifted.push_back(doubled.Dump());
    }
    // The second catalogue is played only when the level settings name it; its lists are compared with it played
    // undamaged.
    const auto choose = [&](Player& game) {
        if (catalogue == GentleCatalogue) {
            Json settings = Json::Parse(_topicDefaults.at("Level_System"));
            settings["CatalogueID"] = "Catalogue_2";
            game.Remote("Level_System", settings.Dump());
        }
    };
    std::map<std::string, Json> startedBefore;
    const auto endedBefore = EndLevel(false, Ending::WonAndToured, choose, {}, &startedBefore);
    for (const std::string& variant : shifted) {
        try {
            std::map<std::string, Json> started;
            const auto ended = EndLevel(
                false, Ending::WonAndToured,
                [&](Player& game) {
                    choose(game);
                    game.Options.AssetOverrides.emplace_back(catalogue, variant);
                },
                {}, &started);
            Differences(started, startedBefore, driven);
            Differences(ended, endedBefore, driven);
        } catch (const std::exception&) {
            // A list the game refuses leaves nothing to compare.
        }
    }
    driven.erase("RemoteConfig");
    return _drivenByList[name] = std::move(driven);
}

const std::set<std::string>& Harness::DrivenByWaiting() {
    if (_drivenByWaiting || (Recall() && _drivenByWaiting)) {
        return *_drivenByWaiting;
    }
    const Learning learning(*this);
    std::set<std::string> driven;
    const auto& won = Baseline(false, Ending::Won, 0);
    try {
        const auto ended = EndLevel(
            false, Ending::Won,
            [](Player& game) {
                const Engine engine(game.Options);
                Preferences().SetInt("LivesCount", 0);
                Preferences().Commit();
            },
            [](Player& game) { WaitForHeart(game); });
        Differences(ended, won, driven);
    } catch (const std::exception&) {
        // A player who cannot come by a heart so shows nothing more here.
    }
    return *(_drivenByWaiting = std::move(driven));
}

void Harness::Prepare(Player& game, const std::string& folder) const {
    game.Options.DataFolder = folder;
    // The undamaged player is made on the driver's simulated clock, not the real one, so that what is learnt from it
    // is the same on every run of a build; each case goes on from where that player's clock stopped.
    if (_clock) {
        game.Options.SimulatedUtcStart = _clock;
    }
    game.Configure("StateSaving", R"({"Settings": {"StartSavingAfterLevel": 1, "FullSaveAfterLevels": 1}})");
}

void Harness::MakeTemplate() {
    Player game;
    Prepare(game, _template.Path());
    game.BeforeLaunch = [] { platform::ServiceSettings::Set("attribution", "id", PlayerId); };
    game.Launch();
    game.Play(TemplateLevels);
    game.ReachBoard();
    game.Wait(SettleSeconds);
    _level = Systems().LevelSystem().MaxUnlockedLevel();
    for (const auto& [topic, text] : Systems().RemoteConfigSystem().DefaultValues()) {
        _topics.push_back(topic);
        _topicDefaults[topic] = text;
    }
    const Json table = Assets::ReadJson("config/variables.json");
    for (const auto& [area, variables] : table.AsObject()) {
        for (const Json& variable : variables.AsArray()) {
            const std::string& key = variable.At("Key").AsString();
            _keys.push_back(key);
            _saved[key] = {variable.At("Type").AsString(), area, variable.At("Collection").AsString(), game.Get(key)};
        }
    }
    for (const char* collection : Collections) {
        if (auto fields = platform::DocumentFile::Get().Read({collection, PlayerId})) {
            _documents[collection] = std::move(*fields);
        }
    }
    game.Kill();
    _clock = game.Options.SimulatedUtcStart;

    const auto plain = StartUndamaged([](Player&) {});
    const auto restored =
        StartUndamaged([this](Player& game) { WriteDocuments(game.Options.DataFolder, DocumentTexts()); });
    _drivenByLevel = ChangedByLevel(0, plain, restored);
    _drivenByLevel.merge(ChangedByLevel(FarLevel, plain, restored));
    _plain = plain;
    _plainRestored = restored;
    {
        const Engine engine(game.Options);
        _catalogue = Assets::ReadJson(MainCatalogue);
    }
    for (const auto& [key, saved] : _saved) {
        if (plain.at(key) == saved.Value) {
            _stable.insert(key);
        }
        if (restored.at(key) == saved.Value) {
            _stableAfterRestore.insert(key);
        } else {
            _restored[key] = restored.at(key);
        }
    }
}

void Harness::LearnAllDependants() {
    for (const std::string& key : _keys) {
        DependantsOf(key);
    }
}

const std::set<std::string>& Harness::DependantsOf(const std::string& key) {
    if (const auto found = Find(_dependants, key)) {
        return *found;
    }
    const Learning learning(*this);
    const Saved& saved = _saved.at(key);
    std::set<std::string> dependants;
    const auto learn = [&](const std::function<void(PreferenceStore&)>& damage) {
        const auto values = StartUndamaged([&](Player& game) {
            const Engine engine(game.Options);
            damage(Preferences());
            Preferences().Commit();
        });
        for (const auto& [other, value] : values) {
            if (other != key && value != _plain.at(other)) {
                dependants.insert(other);
            }
        }
    };
    learn([&](PreferenceStore& store) { store.DeleteKey(key); });
    const bool isWhole = saved.Type == "Int" || saved.Type == "Bool";
    if (isWhole) {
        // Out of range, and the small numbers that states and flags take.
        for (const int value : {-1, 1'000'000, 0, 1, 2}) {
            learn([&](PreferenceStore& store) { store.SetInt(key, value); });
        }
    } else if (saved.Type == "Long") {
        learn([&](PreferenceStore& store) { store.SetString(key, velkit::Database::Encrypt("-1")); });
        learn([&](PreferenceStore& store) {
            store.SetString(key, velkit::Database::Encrypt(std::to_string(std::int64_t{1} << 40)));
        });
    } else if (saved.Type == "Float") {
        learn([&](PreferenceStore& store) { store.SetFloat(key, -1.0f); });
    } else {
        learn([&](PreferenceStore& store) { store.SetString(key, "\xff"); });
        // A record short of one member, which its reader takes as that member's default: a frame no longer marked
        // as earned is earned again, and shown as new.
        if (std::optional<Json> record = Json::TryParse(saved.Value.AsString())) {
            std::vector<std::string> thinned;
            Thin(*record, *record, 0, thinned);
            for (const std::string& text : thinned) {
                learn([&](PreferenceStore& store) { store.SetString(key, text); });
            }
        }
    }
    // Some entries are derived again only as a level ends or a screen opens, such as what the piggy bank last
    // showed.
    const auto& won = Baseline(false, Ending::WonAndToured, 0);
    const auto learnEnded = [&](const std::function<void(PreferenceStore&)>& damage) {
        try {
            const auto ended = EndLevel(false, Ending::WonAndToured, [&](Player& game) {
                const Engine engine(game.Options);
                damage(Preferences());
                Preferences().Commit();
            });
            for (const auto& [other, value] : ended) {
                if (other != key && value != won.at(other)) {
                    dependants.insert(other);
                }
            }
        } catch (const drive::DriveError&) {
            // So damaged, the level cannot be won: nothing follows from it there.
        }
    };
    learnEnded([&](PreferenceStore& store) { store.DeleteKey(key); });
    if (isWhole) {
        for (const int value : {1, 2}) {
            learnEnded([&](PreferenceStore& store) { store.SetInt(key, value); });
        }
    }
    return _dependants[key] = std::move(dependants);
}

void Harness::MoveTo(Player& game, int position) {
    const Engine engine(game.Options);
    for (const char* key : LevelKeys) {
        Preferences().SetInt(key, position);
    }
    Preferences().Commit();
}

const std::map<std::string, Json>& Harness::Baseline(bool isRestored, Ending ending, int position) {
    const std::tuple name{isRestored, ending, position};
    if (const auto found = Find(_baselines, name)) {
        return *found;
    }
    auto values = EndLevel(isRestored, ending, [&](Player& game) {
        if (position != 0) {
            MoveTo(game, position);
        }
    });
    const auto& kept = _baselines[name] = std::move(values);
    if (_learningDepth == 0) {
        Keep();
    }
    return kept;
}

std::map<std::string, Json> Harness::EndLevel(bool isRestored, Ending ending,
                                              const std::function<void(Player&)>& prepare,
                                              const std::function<void(Player&)>& afterStart,
                                              std::map<std::string, Json>* started) const {
    const TempFolder copy;
    CopyFolder(_template.Path(), copy.Path());
    Player game;
    Prepare(game, copy.Path());
    if (isRestored) {
        WriteDocuments(copy.Path(), DocumentTexts());
    }
    prepare(game);
    game.Launch();
    game.Wait(SettleSeconds);
    if (started) {
        for (const std::string& key : _keys) {
            (*started)[key] = game.Get(key);
        }
    }
    if (afterStart) {
        afterStart(game);
    }
    if (ending == Ending::Abandoned) {
        game.ReachBoard();
    } else if (!PlayBoard(game)) {
        throw drive::DriveError("no arrow was free on the undamaged player's board");
    }
    if (ending == Ending::WonAndToured) {
        TourHome(game);
    }
    game.Relaunch();
    game.Wait(SettleSeconds);
    std::map<std::string, Json> values;
    for (const std::string& key : _keys) {
        values[key] = game.Get(key);
    }
    return values;
}

std::map<std::string, Json> Harness::StartUndamaged(const std::function<void(Player&)>& prepare) const {
    const TempFolder copy;
    CopyFolder(_template.Path(), copy.Path());
    Player game;
    Prepare(game, copy.Path());
    prepare(game);
    game.Launch();
    game.Wait(SettleSeconds);
    std::map<std::string, Json> values;
    for (const std::string& key : _keys) {
        values[key] = game.Get(key);
    }
    return values;
}

std::set<std::string> Harness::ChangedByLevel(int level, const std::map<std::string, Json>& plain,
                                              const std::map<std::string, Json>& restored) const {
    const auto saved = StartUndamaged([&](Player& game) {
        const Engine engine(game.Options);
        for (const char* key : LevelKeys) {
            Preferences().SetInt(key, level);
        }
        Preferences().Commit();
    });
    const auto synced = StartUndamaged([&](Player& game) {
        auto texts = DocumentTexts();
        Json userState = Json::Parse(texts.at("UserState"));
        for (const char* key : LevelKeys) {
            userState[key] = level;
        }
        texts["UserState"] = userState.Dump();
        WriteDocuments(game.Options.DataFolder, texts);
    });
    std::set<std::string> changed;
    for (const std::string& key : _keys) {
        if (saved.at(key) != plain.at(key) || synced.at(key) != restored.at(key)) {
            changed.insert(key);
        }
    }
    return changed;
}

std::map<std::string, std::string> Harness::DocumentTexts() const {
    std::map<std::string, std::string> texts;
    for (const auto& [collection, fields] : _documents) {
        texts[collection] = fields.Dump();
    }
    Json userState = _documents.at("UserState");
    userState["ForceSync"] = true;
    texts["UserState"] = userState.Dump();
    return texts;
}

void Harness::WriteDocuments(const std::string& folder, const std::map<std::string, std::string>& texts) const {
    SqlDatabase database(std::filesystem::path(folder) / "documents.db", DocumentSchema);
    for (const auto& [name, text] : texts) {
        database.Run("REPLACE INTO documents (collection, id, fields) VALUES (?, ?, ?)", {name, PlayerId, text});
    }
}

void Harness::Touch(const std::string& key, std::set<std::string>& touched) {
    touched.insert(key);
    if (_saved.contains(key)) {
        Excuse(key, DependantsOf(key), touched);
    }
    if (std::ranges::find(LevelKeys, key) != std::end(LevelKeys)) {
        touched.insert(_drivenByLevel.begin(), _drivenByLevel.end());
    }
}

std::string Harness::Compare(const Player& game, const std::set<std::string>& stable,
                             const std::set<std::string>& touched, const std::map<std::string, Json>* ended,
                             bool excuseEnded) const {
    std::string changes;
    for (const std::string& key : stable) {
        // The times of the last fetch and save move on at each start.
        if (touched.contains(key) || key == "StateSavingProgressInfo") {
            continue;
        }
        const Json now = game.Get(key);
        const Json& saved = _saved.at(key).Value;
        const auto restored = _restored.find(key);
        const bool isRestored = restored != _restored.end() && now == restored->second;
        const bool isAsEnded = ended && (now == ended->at(key) || (excuseEnded && ended->at(key) != saved));
        if (now != saved && !isRestored && !isAsEnded) {
            changes += fmt::format("{}{} went from {} to {}", changes.empty() ? "" : "; ", key,
                                   Shorten(_saved.at(key).Value.Dump()), Shorten(now.Dump()));
        }
    }
    return changes;
}

std::string Harness::WaitForHeart(Player& game) {
    BaseLivesSystem& lives = Systems().LivesSystem();
    if (lives.CanPlay()) {
        return {};
    }
    const std::int64_t untilHeart = game.Get("LiveResetTime").AsInt64() - game.Clock().EpochSeconds();
    const std::int64_t interval = std::int64_t{lives.Settings().LivesResetIntervalMinutes} * 60;
    constexpr std::int64_t Day = 24 * 60 * 60;
    if (untilHeart > std::min(interval, Day)) {
        return fmt::format("no heart: the next is {} s away, beyond the {} s interval the lives popup promises",
                           untilHeart, interval);
    }
    const std::int64_t waited = std::max<std::int64_t>(untilHeart, 0) + 1;
    game.Background(static_cast<double>(waited));
    game.Wait(SettleSeconds);
    if (!lives.CanPlay()) {
        return fmt::format("no heart came after waiting {} s, with the next at {} s", waited,
                           game.Get("LiveResetTime").AsInt64() - game.Clock().EpochSeconds());
    }
    return fmt::format("waited {} s for a heart", waited);
}

bool Harness::StopsForUpdate(const Player& game, const std::pair<std::string, std::string>& sent,
                             std::string& failure) {
    if (!game.IsOpen(Views::ForceUpdateGame)) {
        return false;
    }
    const std::optional<Json> payload = Json::TryParse(sent.second);
    const Json* version = payload && payload->IsObject() ? payload->Find("Version") : nullptr;
    try {
        if (sent.first == "Build_Version" && version && version->IsString() &&
            !ForceUpdateSystem::IsUpdated(version->AsString())) {
            return true;
        }
    } catch (const std::exception&) {
        // Not a version: it can ask for no update.
    }
    failure = "the game stopped for an update that nothing asked for";
    return true;
}

bool Harness::PlayBoard(Player& game) {
    game.ReachBoard();
    const int won = Systems().LevelSystem().MaxUnlockedLevel();
    const Ref<Object> level = puzzle::FindQuivarnController()->GameRefs().ArrowsController->LevelScope();
    for (int idle = 0; level && game.IsBoardReady();) {
        if (game.MakeMove()) {
            idle = 0;
        } else if (++idle > 300) {
            return false;
        } else {
            game.Step();
        }
    }
    return game.TryUntil([&] { return Systems().LevelSystem().MaxUnlockedLevel() > won; }, 10);
}

void Harness::TourHome(Player& game) {
    const auto closeAll = [&] {
        for (int taps = 0; taps < 8; ++taps) {
            const auto buttons = game.Buttons();
            const auto close = std::ranges::find_if(
                buttons, [](const std::string& name) { return name.ends_with("/Close") || name == "GameMenu/Home"; });
            if (close == buttons.end()) {
                return;
            }
            game.Tap(*close);
            game.Wait(0.5f);
        }
    };
    // From the levels where the game asks for a rating on, the device's sheet may cover the panel: close it, as a
    // player would.
    const auto isPanelReady = [&] { return game.CanTap("LevelComplete/Home"); };
    for (int sheets = 0; sheets < 3 && !game.TryUntil(isPanelReady, 5) && game.CanTap("Sheet/Close"); ++sheets) {
        game.Tap("Sheet/Close");
    }
    game.Until(isPanelReady, "the level-complete screen");
    game.Tap("LevelComplete/Home");
    game.Wait(2);
    closeAll();
    for (const char* screen :
         {"SagaMainMenu/PiggyBank", "SagaMainMenu/PoolParty", "SagaMainMenu/LimitedOffer", "SagaMainMenu/Profile",
          "SagaMainMenu/StreakInfo", "SagaMainMenu/Settings", "LivesPanel/Lives", "GameMenu/Market"}) {
        if (game.CanTap(screen)) {
            game.Tap(screen);
            game.Wait(1);
            closeAll();
        }
    }
}

std::string Harness::DamageRemote(Player& game, Mutator& mutator, std::set<std::string>& touched,
                                  std::pair<std::string, std::string>& sent, bool& isLater) {
    const std::string& topic = _topics.at(mutator.Below(_topics.size()));
    touched.insert("RemoteConfig");
    const std::string payload = mutator.DamageText(_topicDefaults.at(topic));
    Excuse(topic, DrivenByTopic(topic), touched);
    const std::string how = fmt::format("{} ({}{}): {}", topic, mutator.What,
                                        mutator.Where.empty() ? "" : " under " + mutator.Where, Shorten(payload));
    sent = {topic, payload};
    isLater = mutator.OneIn(2);
    if (isLater) {
        return "during play, " + how;
    }
    game.Remote(topic, payload);
    return "at start, " + how;
}

std::string Harness::DamageVariable(Player& game, Mutator& mutator, std::set<std::string>& touched) {
    if (NumberDamage) {
        const auto& [key, value] = *NumberDamage;
        Touch(key, touched);
        const Engine engine(game.Options);
        Preferences().SetInt(key, value);
        Preferences().Commit();
        return fmt::format("{} {} holds {}", _saved.at(key).Type, key, value);
    }
    const std::string& key = _keys.at(mutator.Below(_keys.size()));
    const Saved& saved = _saved.at(key);
    Touch(key, touched);

    const Engine engine(game.Options);
    PreferenceStore& store = Preferences();
    std::string written;
    const bool isWrongType = mutator.OneIn(4);
    const std::string& type = saved.Type;
    if (isWrongType && (type == "String" || type == "Long")) {
        const int value = Pick(mutator, {0, 1, -1, std::numeric_limits<int>::max()});
        store.SetInt(key, value);
        written = fmt::format("the integer {}", value);
    } else if (isWrongType) {
        const std::string text = mutator.BreakText(saved.Value.Dump());
        store.SetString(key, text);
        written = "the text " + Shorten(text);
    } else if (type == "Int" || type == "Bool") {
        const int value = Pick(
            mutator, {-1, 2, -100, 1'000'000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0});
        store.SetInt(key, value);
        written = fmt::format("{}", value);
    } else if (type == "Float") {
        const float value =
            Pick(mutator, {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -1.0f, 1e30f, 5.0f, 1e-40f});
        store.SetFloat(key, value);
        written = fmt::format("{}", value);
    } else if (type == "Long") {
        const std::int64_t value =
            Pick<std::int64_t>(mutator, {-1, -86'400LL * 365 * 100, std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min(), 253'402'300'800LL, 1LL << 40});
        if (mutator.OneIn(3)) {
            const std::string text = mutator.BreakText(std::to_string(value));
            store.SetString(key, text);
            written = "unscrambled " + Shorten(text);
        } else {
            store.SetString(key, velkit::Database::Encrypt(std::to_string(value)));
            written = fmt::format("{}", value);
        }
    } else {
        const std::string& text = saved.Value.AsString();
        const std::string damaged = text.empty()
                                        ? (mutator.OneIn(2) ? mutator.OddValue().Dump() : mutator.BreakText("{}"))
                                        : mutator.DamageText(text);
        store.SetString(key, damaged);
        written = fmt::format("{} ({})", Shorten(damaged), mutator.What);
    }
    store.Commit();
    return fmt::format("{} {} holds {}", type, key, written);
}

std::string Harness::DamageDocument(Player& game, Mutator& mutator, std::set<std::string>& touched) {
    std::map<std::string, std::string> texts = DocumentTexts();

    const std::string collection = Pick<std::string>(mutator, {"UserState", "UserState", "IAPRecords", "Others"});
    if (!texts.contains(collection)) {
        return "nothing, as there is no " + collection;
    }
    const Json original = Json::Parse(texts[collection]);
    texts[collection] = mutator.DamageText(texts[collection]);
    // An unreadable document restores nothing, so nothing may change; otherwise its damaged fields may.
    const std::optional<Json> damaged = Json::TryParse(texts[collection]);
    if (damaged && damaged->IsObject()) {
        for (const auto& [key, value] : original.AsObject()) {
            if (const Json* now = damaged->Find(key); !now || *now != value) {
                touched.insert(key);
                Touch(key, touched);
                // A restore reads a damaged entry as missing, and may build again what follows from it. Without the
                // flag that forces the sync nothing is restored, and the values before the restore are kept anyway.
                if (key != "ForceSync") {
                    const auto& derived = DerivedFromDocument(collection, key);
                    touched.insert(derived.begin(), derived.end());
                }
            }
        }
        for (const auto& [key, value] : damaged->AsObject()) {
            if (!original.Find(key)) {
                touched.insert(key);
                Touch(key, touched);
            }
        }
    }

    WriteDocuments(game.Options.DataFolder, texts);
    return fmt::format("{} ({}{}): {}", collection, mutator.What,
                       mutator.Where.empty() ? "" : " under " + mutator.Where, Shorten(texts[collection]));
}

std::string Harness::DamageLevel(Player& game, Mutator& mutator, std::set<std::string>& touched,
                                 std::pair<std::string, std::string>& sent, bool& isLater, std::string& path,
                                 int& position) {
    std::string before;
    switch (mutator.Below(5)) {
    case 0:
    case 1:
        // The counter counts levels won; files are numbered as the player sees them.
        path = fmt::format("levels/main/{:03}.json", _level + 1);
        break;
    case 2: {
        // A player past the campaign, on whichever level the rotation picks for that position.
        const auto& predefined = _catalogue.At("PreDefinedLevels").AsArray();
        const auto& rotating = _catalogue.At("RotatingLevels").AsArray();
        const std::size_t picked = mutator.Below(2 * rotating.size());
        position = static_cast<int>(predefined.size() + picked);
        MoveTo(game, position);
        for (const char* key : LevelKeys) {
            Touch(key, touched);
        }
        path = fmt::format("levels/main/{}.json", rotating.at(picked % rotating.size()).At("File").AsString());
        before = fmt::format("at level {}, ", position + 1);
        break;
    }
    case 3:
        path = MainCatalogue;
        break;
    default: {
        // The second catalogue is played only when the level settings name it.
        path = GentleCatalogue;
        Json settings = Json::Parse(_topicDefaults.at("Level_System"));
        settings["CatalogueID"] = "Catalogue_2";
        sent = {"Level_System", settings.Dump()};
        isLater = mutator.OneIn(2);
        touched.insert("RemoteConfig");
        if (!isLater) {
            game.Remote(sent.first, sent.second);
        }
        before = isLater ? "chosen during play, " : "chosen at start, ";
        break;
    }
    }
    std::string original;
    {
        const Engine engine(game.Options);
        original = Assets::Read(path);
    }
    const std::string damaged = mutator.DamageText(original);
    game.Options.AssetOverrides.emplace_back(path, damaged);
    _isPuzzleChanged = ChangesPieces(original, damaged);
    // A catalogue's list that the game still reads may be played shifted: what that drives may change.
    const std::optional<Json> lists = Json::TryParse(damaged);
    if ((path == MainCatalogue || path == GentleCatalogue) && lists && lists->IsObject()) {
        const Json before = Json::Parse(original);
        for (const auto& [key, value] : before.AsObject()) {
            if (const Json* now = lists->Find(key); value.IsArray() && (!now || *now != value)) {
                const auto& driven = DrivenByList(path, key);
                touched.insert(driven.begin(), driven.end());
            }
        }
    }
    return fmt::format("{}{} ({}{}): {}", before, path, mutator.What,
                       mutator.Where.empty() ? "" : " under " + mutator.Where, Shorten(damaged));
}

Outcome Harness::Run(Target target, std::uint64_t seed) {
    Mutator mutator(seed * 4 + static_cast<std::uint64_t>(target));
    Outcome outcome;
    const TempFolder data;
    CopyFolder(_template.Path(), data.Path());
    Player game;
    Prepare(game, data.Path());
    std::set<std::string> touched;
    std::pair<std::string, std::string> sent;
    bool isLater = false;
    std::string levelPath;
    int position = 0;
    const bool isRestored = target == Target::Document;
    const bool tours = seed / EnumValues<Target>().size() % 6 == 0;
    const auto fail = [&](std::string_view what) {
        outcome.Failure += fmt::format("{}{}", outcome.Failure.empty() ? "" : "; ", what);
    };
    // What the game says it left out of a damaged level as it read it.
    std::vector<std::string> leftOut;
    const ScopedLevelRepairLog repairs(leftOut);
    _isPuzzleChanged = false;
    try {
        switch (target) {
        case Target::Remote:
            outcome.Damage = DamageRemote(game, mutator, touched, sent, isLater);
            break;
        case Target::Variable:
            outcome.Damage = DamageVariable(game, mutator, touched);
            break;
        case Target::Document:
            outcome.Damage = DamageDocument(game, mutator, touched);
            break;
        case Target::Level:
            outcome.Damage = DamageLevel(game, mutator, touched, sent, isLater, levelPath, position);
            break;
        }
        // What an undamaged player here is left with after a level, made before this game starts.
        const auto& abandoned = Baseline(isRestored, Ending::Abandoned, position);
        const auto& won = Baseline(isRestored, tours ? Ending::WonAndToured : Ending::Won, position);
        const auto& waited = DrivenByWaiting();
        try {
            game.Launch();
            game.Wait(SettleSeconds);
        } catch (const std::exception& error) {
            // Without the lists of the catalogue it plays, the build has no level: the game stops and says which
            // file, or that its lists are for another game. The save must come through that.
            const std::string_view what = error.what();
            if (levelPath != MainCatalogue ||
                (what.find(MainCatalogue) == std::string_view::npos &&
                 what.find("The first level catalogue is not one of") == std::string_view::npos)) {
                throw;
            }
            outcome.IsRefused = true;
            game.Kill();
            game.Options.AssetOverrides.clear();
            game.Launch();
            game.Wait(SettleSeconds);
        }
        if (AfterStart) {
            AfterStart(game);
        }
        outcome.Touched = touched;
        const auto& stable = isRestored ? _stableAfterRestore : _stable;
        if (const std::string changes = Compare(game, stable, touched); !changes.empty()) {
            fail("lost state: " + changes);
        }
        // A payload that asks for a later build stops the game for the update, as it should; nothing is left to play.
        std::string updateFailure;
        if (StopsForUpdate(game, sent, updateFailure)) {
            if (!updateFailure.empty()) {
                fail(updateFailure);
            }
            return outcome;
        }
        // Out of hearts, the player puts the phone down until the next, as the lives popup promises; only a heart
        // held back longer than that leaves nothing to play.
        bool hasLives = Systems().LivesSystem().CanPlay();
        if (!hasLives) {
            outcome.HeartWait = WaitForHeart(game);
            hasLives = Systems().LivesSystem().CanPlay();
            if (hasLives) {
                touched.insert(waited.begin(), waited.end());
                outcome.Touched = touched;
            }
        }
        if (hasLives && isLater) {
            game.ReachBoard();
            game.Remote(sent.first, sent.second);
            game.Step();
            if (StopsForUpdate(game, sent, updateFailure)) {
                if (!updateFailure.empty()) {
                    fail(updateFailure);
                }
                return outcome;
            }
        }
        const std::map<std::string, Json>* ended = nullptr;
        if (hasLives && PlayBoard(game)) {
            ended = &won;
            if (tours) {
                TourHome(game);
            }
        } else if (hasLives) {
            ended = &abandoned;
            const bool isStandIn = std::ranges::any_of(
                leftOut, [](const std::string& line) { return line.find(StandInLine) != std::string::npos; });
            if (target == Target::Level && isStandIn) {
                fail("the board the game stands in for an unreadable level could not be won");
            } else if (target == Target::Level && leftOut.empty() && !_isPuzzleChanged) {
                fail("the damaged level could not be won, though its pieces were all as made and none was left out");
            } else if (target == Target::Level) {
                // A level short of a piece it was made with, such as a tunnel, may no longer come apart.
                outcome.IsDeadlocked = true;
                // Stuck part of the way, the player keeps what the arrows that did leave paid, such as a golden
                // arrow's coins: whatever a won level changes may have changed by some of it.
                for (const auto& [key, value] : won) {
                    if (value != abandoned.at(key)) {
                        touched.insert(key);
                    }
                }
            } else {
                fail("the level could not be won on an undamaged board");
            }
        }
        // The damaged level file stays in the build, as it would on the device.
        game.Relaunch();
        game.Wait(SettleSeconds);
        if (AfterRestart) {
            AfterRestart(game);
        }
        // A damaged level may change what a level earns, but not what a level leaves alone. What a payload changes
        // of a level's earnings is learnt for its topic, played before the start and in the level.
        const bool mayEarnOtherwise = target == Target::Level;
        if (const std::string changes = Compare(game, stable, touched, ended, mayEarnOtherwise); !changes.empty()) {
            fail("lost state after the level and a restart: " + changes);
        }
        if (hasLives) {
            game.ReachBoard();
        }
    } catch (const std::exception& error) {
        fail(error.what());
    }
    return outcome;
}

} // namespace badinput

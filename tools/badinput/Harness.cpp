#include "badinput/Harness.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/Variables/Database.h"
#include "badinput/Rules.h"
#include "badinput/Targets.h"
#include "engine/storage/Preferences.h"
#include "platform/local/DocumentFile.h"
#include "platform/local/ServiceSettings.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/play/ArrowsController.h"

#include <filesystem>

namespace badinput {
namespace {

using drive::Player;
using namespace engine;

constexpr const char* PlayerId = "damaged-player";
constexpr int TemplateLevels = 36;
const char* const Collections[] = {"UserState", "IAPRecords", "Others"};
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

/// Past everything that a level unlocks.
constexpr int FarLevel = 10'000;
/// The local cloud's own table, written directly so that a document can hold text that is not JSON.
constexpr const char* DocumentSchema = "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT "
                                       "NULL, fields TEXT NOT NULL, PRIMARY KEY (collection, id))";

void CopyFolder(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace

void Excuse(std::string_view source, const std::set<std::string>& learnt, std::set<std::string>& touched) {
    const auto moved = HoldingsMovedBy.find(source);
    for (const std::string& key : learnt) {
        if (!IsHolding(key) || (moved != HoldingsMovedBy.end() && moved->second.contains(key))) {
            touched.insert(key);
        }
    }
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

void Harness::Prepare(Player& game, const std::string& folder) const {
    // Damaged data is logged as it is refused; what counts here is that the game plays on and keeps what it should.
    game.ExpectError("");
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
        throw drive::DriveError("the undamaged player's board could not be won");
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
    const Ref<puzzle::QuivarnController> controller = puzzle::FindQuivarnController();
    const auto board = controller->GameRefs().ArrowsController;
    const Ref<Object> level = board->LevelScope();
    // Taps that the board takes while no arrow leaves, such as on an arrow that will not go, are no way out either.
    std::size_t fewest = SIZE_MAX;
    double deadline = 0;
    for (int idle = 0; level && board && board->AnyArrowLeftOnBoard();) {
        if (board->Arrows().size() < fewest) {
            fewest = board->Arrows().size();
            deadline = Time::UnscaledNow() + Player::PatienceSeconds;
        } else if (Time::UnscaledNow() > deadline || !controller || controller->IsLevelFailed()) {
            return false;
        }
        // A board at work on what the player was asked to do, such as a tutorial's booster, takes no tap until it is
        // done; the level goes on.
        if (!game.IsBoardReady()) {
            game.Step();
        } else if (game.MakeMove()) {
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

namespace {

void Fail(Outcome& outcome, std::string_view what) {
    outcome.Failure += fmt::format("{}{}", outcome.Failure.empty() ? "" : "; ", what);
}

} // namespace

Outcome Harness::Run(Target target, std::uint64_t seed) {
    Mutator mutator(seed * 4 + static_cast<std::uint64_t>(target));
    Outcome outcome;
    const TempFolder data;
    CopyFolder(_template.Path(), data.Path());
    Player game;
    Prepare(game, data.Path());
    const std::unique_ptr<DamageTarget> damaged = MakeTarget(target);
    const bool tours = seed / EnumValues<Target>().size() % 6 == 0;
    try {
        std::set<std::string> touched;
        {
            const OwnWork work(*this);
            outcome.Damage = damaged->Damage(game, mutator, touched);
        }
        PlayCase(game, *damaged, tours, touched, outcome);
    } catch (const std::exception& error) {
        Fail(outcome, error.what());
    }
    return outcome;
}

void Harness::StartDamaged(Player& game, const DamageTarget& damaged, Outcome& outcome) {
    try {
        game.Launch();
        game.Wait(SettleSeconds);
    } catch (const std::exception&) {
        if (!damaged.IsRefused()) {
            throw;
        }
        outcome.IsRefused = true;
        game.Kill();
        game.Options.AssetOverrides.clear();
        game.Launch();
        game.Wait(SettleSeconds);
    }
}

void Harness::PlayCase(Player& game, const DamageTarget& damaged, bool tours, std::set<std::string>& touched,
                       Outcome& outcome) {
    // What an undamaged player here is left with after a level, made before this game starts.
    const bool isRestored = damaged.IsRestored();
    const auto& abandoned = Baseline(isRestored, Ending::Abandoned, damaged.Position());
    const auto& won = Baseline(isRestored, tours ? Ending::WonAndToured : Ending::Won, damaged.Position());
    const auto& waited = DrivenByWaiting();
    StartDamaged(game, damaged, outcome);
    if (AfterStart) {
        AfterStart(game);
    }
    outcome.Touched = touched;
    const auto& stable = isRestored ? _stableAfterRestore : _stable;
    if (const std::string changes = Compare(game, stable, touched); !changes.empty()) {
        Fail(outcome, "lost state: " + changes);
    }
    // A payload that asks for a later build stops the game for the update, as it should; nothing is left to play.
    const auto isStoppedForUpdate = [&] {
        std::string failure;
        const bool isStopped = StopsForUpdate(game, damaged.Sent(), failure);
        if (!failure.empty()) {
            Fail(outcome, failure);
        }
        return isStopped;
    };
    if (isStoppedForUpdate()) {
        return;
    }
    // Out of hearts, the player puts the phone down until the next, as the lives popup promises; only a heart held
    // back longer than that leaves nothing to play.
    bool hasLives = Systems().LivesSystem().CanPlay();
    if (!hasLives) {
        outcome.HeartWait = WaitForHeart(game);
        hasLives = Systems().LivesSystem().CanPlay();
        if (hasLives) {
            touched.insert(waited.begin(), waited.end());
            outcome.Touched = touched;
        }
    }
    if (hasLives && damaged.IsSentLater()) {
        game.ReachBoard();
        game.Remote(damaged.Sent().first, damaged.Sent().second);
        game.Step();
        if (isStoppedForUpdate()) {
            return;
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
        if (const std::string failure = damaged.JudgeUnwon(outcome, touched, won, abandoned); !failure.empty()) {
            Fail(outcome, failure);
        }
    }
    // The damaged level file stays in the build, as it would on the device.
    game.Relaunch();
    game.Wait(SettleSeconds);
    if (AfterRestart) {
        AfterRestart(game);
    }
    // A damaged level may change what a level earns, but not what a level leaves alone. What a payload changes of a
    // level's earnings is learnt for its topic, played before the start and in the level.
    const std::string changes = Compare(game, stable, touched, ended, damaged.MayEarnOtherwise());
    if (!changes.empty()) {
        Fail(outcome, "lost state after the level and a restart: " + changes);
    }
    if (hasLives) {
        game.ReachBoard();
    }
}

} // namespace badinput

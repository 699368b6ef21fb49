#include "badinput/Targets.h"

#include "Velkit/Level/LevelRepairs.h"
#include "Velkit/Variables/Database.h"
#include "badinput/Rules.h"
#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"

#include <limits>

namespace badinput {
namespace {

using drive::Player;

/// Whether the game reads a damaged level file at all: one longer than any real one it leaves unread, as it does one
/// that does not parse.
bool IsRead(const std::string& damaged) {
    return damaged.size() <= Files::LongestSettingsBytes;
}

/// Whether a level file, damaged, is still read as a board of other pieces than it was made with: its size, cells,
/// arrows or tunnels. A catalogue is no board, and neither is a text that does not read.
bool ChangesPieces(const std::string& original, const std::string& damaged) {
    const std::optional<Json> before = Json::TryParse(original);
    if (!before || !before->IsObject() || !before->Find("Arrows") || !IsRead(damaged)) {
        return false;
    }
    const std::optional<Json> after = Json::TryParse(damaged);
    if (!after || !after->IsObject()) {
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

template <class T> T Pick(Mutator& mutator, std::initializer_list<T> values) {
    return *(values.begin() + static_cast<std::ptrdiff_t>(mutator.Below(values.size())));
}

} // namespace

std::unique_ptr<Harness::DamageTarget> Harness::MakeTarget(Target target) {
    switch (target) {
    case Target::Remote:
        return std::make_unique<RemoteTarget>(*this);
    case Target::Variable:
        return std::make_unique<VariableTarget>(*this);
    case Target::Document:
        return std::make_unique<DocumentTarget>(*this);
    case Target::Level:
        return std::make_unique<LevelTarget>(*this);
    }
    throw ArgumentError(fmt::format("no damage target {}", static_cast<int>(target)));
}

std::string Harness::DamageTarget::JudgeUnwon(Outcome&, std::set<std::string>&, const Values&, const Values&) const {
    return "the level could not be won on an undamaged board";
}

std::string Harness::RemoteTarget::Damage(Player& game, Mutator& mutator, std::set<std::string>& touched) {
    const std::string& topic = _harness._topics.at(mutator.Below(_harness._topics.size()));
    touched.insert("RemoteConfig");
    const std::string payload = mutator.DamageText(_harness._topicDefaults.at(topic));
    Excuse(topic, _harness.DrivenByTopic(topic), touched);
    const std::string how = fmt::format("{} ({}{}): {}", topic, mutator.What,
                                        mutator.Where.empty() ? "" : " under " + mutator.Where, Shorten(payload));
    _sent = {topic, payload};
    _isSentLater = mutator.OneIn(2);
    if (_isSentLater) {
        return "during play, " + how;
    }
    game.Remote(topic, payload);
    return "at start, " + how;
}

std::string Harness::VariableTarget::Damage(Player& game, Mutator& mutator, std::set<std::string>& touched) {
    if (_harness.NumberDamage) {
        const auto& [key, value] = *_harness.NumberDamage;
        _harness.Touch(key, touched);
        const Engine engine(game.Options);
        Preferences().SetInt(key, value);
        Preferences().Commit();
        return fmt::format("{} {} holds {}", _harness._saved.at(key).Type, key, value);
    }
    const std::string& key = _harness._keys.at(mutator.Below(_harness._keys.size()));
    const Saved& saved = _harness._saved.at(key);
    _harness.Touch(key, touched);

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

std::string Harness::DocumentTarget::Damage(Player& game, Mutator& mutator, std::set<std::string>& touched) {
    std::map<std::string, std::string> texts = _harness.DocumentTexts();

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
                _harness.Touch(key, touched);
                // A restore reads a damaged entry as missing, and may build again what follows from it. Without the
                // flag that forces the sync nothing is restored, and the values before the restore are kept anyway.
                if (key != "ForceSync") {
                    const auto& derived = _harness.DerivedFromDocument(collection, key);
                    touched.insert(derived.begin(), derived.end());
                }
            }
        }
        for (const auto& [key, value] : damaged->AsObject()) {
            if (!original.Find(key)) {
                touched.insert(key);
                _harness.Touch(key, touched);
            }
        }
    }

    _harness.WriteDocuments(game.Options.DataFolder, texts);
    return fmt::format("{} ({}{}): {}", collection, mutator.What,
                       mutator.Where.empty() ? "" : " under " + mutator.Where, Shorten(texts[collection]));
}

std::string Harness::LevelTarget::Damage(Player& game, Mutator& mutator, std::set<std::string>& touched) {
    std::string before;
    switch (mutator.Below(5)) {
    case 0:
    case 1:
        // The counter counts levels won; files are numbered as the player sees them.
        _path = fmt::format("levels/main/{:03}.json", _harness._level + 1);
        break;
    case 2: {
        // A player past the campaign, on whichever level the rotation picks for that position.
        const auto& predefined = _harness._catalogue.At("PreDefinedLevels").AsArray();
        const auto& rotating = _harness._catalogue.At("RotatingLevels").AsArray();
        const std::size_t picked = mutator.Below(2 * rotating.size());
        _position = static_cast<int>(predefined.size() + picked);
        _harness.MoveTo(game, _position);
        for (const char* key : LevelKeys) {
            _harness.Touch(key, touched);
        }
        _path = fmt::format("levels/main/{}.json", rotating.at(picked % rotating.size()).At("File").AsString());
        before = fmt::format("at level {}, ", _position + 1);
        break;
    }
    case 3:
        _path = MainCatalogue;
        break;
    default: {
        // The second catalogue is played only when the level settings name it.
        _path = GentleCatalogue;
        Json settings = Json::Parse(_harness._topicDefaults.at("Level_System"));
        settings["CatalogueID"] = "Catalogue_2";
        _sent = {"Level_System", settings.Dump()};
        _isSentLater = mutator.OneIn(2);
        touched.insert("RemoteConfig");
        if (!_isSentLater) {
            game.Remote(_sent.first, _sent.second);
        }
        before = _isSentLater ? "chosen during play, " : "chosen at start, ";
        break;
    }
    }
    std::string original;
    {
        const Engine engine(game.Options);
        original = Assets::Read(_path);
    }
    const std::string damaged = mutator.DamageText(original);
    game.Options.AssetOverrides.emplace_back(_path, damaged);
    _isPuzzleChanged = ChangesPieces(original, damaged);
    // A catalogue's list that the game still reads may be played shifted: what that drives may change.
    const bool isCatalogue = _path == MainCatalogue || _path == GentleCatalogue;
    const std::optional<Json> lists = isCatalogue && IsRead(damaged) ? Json::TryParse(damaged) : std::nullopt;
    if (lists && lists->IsObject()) {
        const Json before = Json::Parse(original);
        for (const auto& [key, value] : before.AsObject()) {
            if (const Json* now = lists->Find(key); value.IsArray() && (!now || *now != value)) {
                const auto& driven = _harness.DrivenByList(_path, key);
                touched.insert(driven.begin(), driven.end());
            }
        }
    }
    return fmt::format("{}{} ({}{}): {}", before, _path, mutator.What,
                       mutator.Where.empty() ? "" : " under " + mutator.Where, Shorten(damaged));
}

/// Without the lists of the catalogue it plays, the build has no level: the game stops at start, which the save must
/// come through.
bool Harness::LevelTarget::IsRefused() const {
    return _path == MainCatalogue && LevelRepairCount(LevelRepair::FirstCatalogueRefused) > 0;
}

std::string Harness::LevelTarget::JudgeUnwon(Outcome& outcome, std::set<std::string>& touched, const Values& won,
                                             const Values& abandoned) const {
    if (LevelRepairCount(LevelRepair::StandIn) > 0) {
        return "the board the game stands in for an unreadable level could not be won";
    }
    if (LevelRepairCount(LevelRepair::PieceLeftOut) == 0 && !_isPuzzleChanged) {
        return "the damaged level could not be won, though its pieces were all as made and none was left out";
    }
    // A level short of a piece it was made with, such as a tunnel, may no longer come apart.
    outcome.IsDeadlocked = true;
    // Stuck part of the way, the player keeps what the arrows that did leave paid, such as a golden arrow's coins:
    // whatever a won level changes may have changed by some of it.
    for (const auto& [key, value] : won) {
        if (value != abandoned.at(key)) {
            touched.insert(key);
        }
    }
    return {};
}

} // namespace badinput

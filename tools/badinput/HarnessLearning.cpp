// How the harness learns what the game rightly changes beside a damaged entry, topic, document or list.

#include "badinput/Harness.h"

#include "Velkit/Variables/Database.h"
#include "badinput/Rules.h"
#include "engine/storage/Preferences.h"

#include <chrono>

namespace badinput {
namespace {

using drive::Player;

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

} // namespace

class Harness::Learning {
public:
    explicit Learning(Harness& harness) : _harness(harness), _work(harness) { ++_harness._learningDepth; }
    Learning(const Learning&) = delete;
    Learning& operator=(const Learning&) = delete;
    ~Learning() {
        if (--_harness._learningDepth == 0) {
            ++_harness._learnt;
            _harness._learningSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
            // Learning that failed half-way has stored nothing new.
            if (std::uncaught_exceptions() == 0) {
                _harness.Keep();
            }
        }
    }

private:
    Harness& _harness;
    const OwnWork _work;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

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

} // namespace badinput

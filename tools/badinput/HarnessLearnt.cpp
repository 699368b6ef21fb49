// How the harness writes what it has learnt into the learnt cache, and takes it back.

#include "badinput/Harness.h"

#include <algorithm>
#include <functional>

namespace badinput {
namespace {

/// The cache names a document's entry and a catalogue's list after the file or collection, then a slash: neither an
/// entry nor a list has one in its name.
std::string Join(const std::pair<std::string, std::string>& name) {
    return name.first + "/" + name.second;
}

// Cuts at the last slash, so a file name that has slashes of its own stays whole: "a/b/c" gives
// {"a/b", "c"}. The throw is caught per thing in `Recall`, so a name without a slash costs only
// that one thing.
std::pair<std::string, std::string> SplitName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        throw JsonError("no slash in " + name);
    }
    return {name.substr(0, slash), name.substr(slash + 1)};
}

// The set is ordered, so the same keys give the same list whatever order they were learnt in.
// `KeysOf` is the way back, and there a key listed twice counts once.
Json KeysJson(const std::set<std::string>& keys) {
    return Json::Array(keys.begin(), keys.end());
}

std::set<std::string> KeysOf(const Json& list) {
    std::set<std::string> keys;
    for (const Json& key : list.AsArray()) {
        keys.insert(key.AsString());
    }
    return keys;
}

// Indexed by the integer value of `Ending`, and `Recall` casts the index back, so the order here
// must match the enumerators. A name must hold no space, because baseline names are split at
// spaces.
constexpr const char* EndingNames[] = {"Abandoned", "Won", "WonAndToured"};

} // namespace

Json Harness::LearntAsJson() const {
    Json learnt = Json::Members{};
    // Hands out a reference into `learnt`. Each section is filled before the next is added, so no
    // reference is used after `learnt` has grown.
    const auto section = [&](const char* name) -> Json& {
        Json& into = learnt[name];
        into = Json::Members{};
        return into;
    };
    Json& dependants = section("Dependants");
    for (const auto& [key, keys] : _dependants) {
        dependants[key] = KeysJson(keys);
    }
    Json& topics = section("Topics");
    for (const auto& [topic, keys] : _drivenByTopic) {
        topics[topic] = KeysJson(keys);
    }
    Json& documents = section("Documents");
    for (const auto& [name, keys] : _derivedFromDocument) {
        documents[Join(name)] = KeysJson(keys);
    }
    Json& lists = section("Lists");
    for (const auto& [name, keys] : _drivenByList) {
        lists[Join(name)] = KeysJson(keys);
    }
    Json& waiting = section("Waiting");
    // An empty "Waiting" section means this was not learnt. Learnt with no keys is written as an
    // empty list, and comes back as an empty set.
    if (_drivenByWaiting) {
        waiting["OutOfHearts"] = KeysJson(*_drivenByWaiting);
    }
    Json& baselines = section("Baselines");
    for (const auto& [name, values] : _baselines) {
        const auto& [isRestored, ending, position] = name;
        // The three parts of the key become one name with single spaces: {true, the ending with
        // value 1, 3} is written as "Restored Won 3".
        Json& into = baselines[fmt::format("{} {} {}", isRestored ? "Restored" : "Plain",
                                           EndingNames[static_cast<int>(ending)], position)];
        into = Json::Members{};
        for (const auto& [key, value] : values) {
            into[key] = value;
        }
    }
    return learnt;
}

// Fills only the gaps: what is already in memory wins over the file. Returns true when at least
// one new thing was adopted, so a second call with nothing new in the file returns false, as does
// a harness without a cache.
bool Harness::Recall() {
    if (!_cache) {
        return false;
    }
    const Json& held = _cache->Read();
    int taken = 0;
    // Each thing is taken whole or not at all: one the file holds wrongly is learnt again.
    const auto take = [&](const char* section, const std::function<bool(const std::string&, const Json&)>& adopt) {
        const Json* things = held.Find(section);
        if (!things || !things->IsObject()) {
            return;
        }
        for (const auto& [name, value] : things->AsObject()) {
            try {
                taken += adopt(name, value) ? 1 : 0;
            } catch (const JsonError& error) {
                Log::Warning("What was learnt of {} {} cannot be read ({}), and is learnt again", section, name,
                             error.what());
            }
        }
    };
    take("Dependants", [&](const std::string& key, const Json& keys) {
        // The check comes first, so the list of a key that is already known is not even read. The
        // false result keeps it out of the count.
        return !_dependants.contains(key) && _dependants.emplace(key, KeysOf(keys)).second;
    });
    take("Topics", [&](const std::string& topic, const Json& keys) {
        return !_drivenByTopic.contains(topic) && _drivenByTopic.emplace(topic, KeysOf(keys)).second;
    });
    take("Documents", [&](const std::string& name, const Json& keys) {
        const auto entry = SplitName(name);
        return !_derivedFromDocument.contains(entry) && _derivedFromDocument.emplace(entry, KeysOf(keys)).second;
    });
    take("Lists", [&](const std::string& name, const Json& keys) {
        const auto list = SplitName(name);
        return !_drivenByList.contains(list) && _drivenByList.emplace(list, KeysOf(keys)).second;
    });
    take("Waiting", [&](const std::string& name, const Json& keys) {
        if (name != "OutOfHearts" || _drivenByWaiting) {
            return false;
        }
        _drivenByWaiting = KeysOf(keys);
        return true;
    });
    take("Baselines", [&](const std::string& name, const Json& values) {
        const std::vector<std::string_view> parts = engine::Split(name, ' ');
        // With other than three parts, `ending` is set to the end of the table, so the one test
        // below turns away a wrong count as well as an unknown ending.
        const auto* ending = parts.size() == 3 ? std::ranges::find(EndingNames, parts[1]) : std::end(EndingNames);
        const std::optional<int> position = parts.size() == 3 ? ParseNumber<int>(parts[2]) : std::nullopt;
        if (ending == std::end(EndingNames) || !position || (parts[0] != "Plain" && parts[0] != "Restored")) {
            throw JsonError("not a baseline's name");
        }
        // Undoes the naming in `LearntAsJson`: "Restored Won 3" gives {true, the ending with value
        // 1, 3}, the place in the table being the value of the enumerator.
        const std::tuple key{parts[0] == "Restored", static_cast<Ending>(ending - std::begin(EndingNames)), *position};
        std::map<std::string, Json> kept;
        for (const auto& [entry, value] : values.AsObject()) {
            kept[entry] = value;
        }
        // A baseline short of a saved entry would fail the cases that look it up.
        if (std::ranges::any_of(_keys, [&](const std::string& entry) { return !kept.contains(entry); })) {
            throw JsonError("a saved entry is missing");
        }
        return !_baselines.contains(key) && _baselines.emplace(key, std::move(kept)).second;
    });
    // Adds up over calls, while the result speaks of this call alone.
    _recalled += taken;
    return taken > 0;
}

// Passes on everything in memory, recalled things included. That repeats entries but does no
// damage, since `Write` merges by section and name.
void Harness::Keep() {
    if (_cache) {
        _cache->Write(LearntAsJson());
    }
}

} // namespace badinput

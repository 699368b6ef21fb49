/*
 * Reads levels and their catalogue from JSON assets, and turns them back into short, readable
 * text. For writing, a record becomes JSON in full, is compared with a blank record of its type,
 * and loses the fields that match; what is left has its enumerations named and is laid out by
 * CompactText. The comparison works on raw numbers, so it has to come before the naming. ToText
 * only builds the text, and WriteAsset puts it in place.
 */
#include "levels/LevelFile.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>

namespace levels {
namespace {

/// What a missing field of an element reads as, by the name of its list.
Json BlankElementOf(std::string_view list) {
    if (list.ends_with("Arrows")) {
        Json arrow = ToJson(ArrowLevelData{});
        // Every heading is written out, for whoever reads the file.
        arrow["Direction"] = nullptr;
        return arrow;
    }
    return list == "GridObjects" ? ToJson(GridObjectLevelData{}) : ToJson(LevelEntry{});
}

template <class Enum> Json Named(const Json& number) {
    return std::string(NameOf(FromJson<Enum>(number)));
}

/// An enumeration's value by its name; anything else as it is.
Json Readable(const Json& record, const std::string& key) {
    static const std::map<std::string, Json (*)(const Json&)> namers = {
        {"Direction", Named<ArrowDirection>},  {"ArrowType", Named<ArrowType>},
        {"ColorType", Named<ArrowColorType>},  {"Difficulty", Named<LevelDifficultyType>},
        {"GameType", Named<GameType>},         {"CurrencyType", Named<CurrencyType>},
        {"MechanicType", Named<MechanicTypes>}};
    const Json& value = record.At(key);
    // Two enumerations share this key. Only an arrow's mechanic has RelatedArrows beside it, so
    // the record passed in must still have its default fields.
    if (key == "MechanicType" && record.Find("RelatedArrows")) {
        return Named<ArrowMechanicType>(value);
    }
    return namers.contains(key) ? namers.at(key)(value) : value;
}

// The blank must have every key of the record, as it is looked up without a check.
Json WithoutDefaults(const Json& record, const Json& blank) {
    Json kept{Json::Members{}};
    for (const auto& [key, value] : record.AsObject()) {
        if (value == blank.At(key)) {
            continue;
        }
        kept[key] = value.IsObject() ? WithoutDefaults(value, blank.At(key)) : Readable(record, key);
        // A list that is empty in the blank gets this far only if it has elements, so there is a
        // first one to look at. Lists of plain numbers stay as they are.
        if (value.IsArray() && value.AsArray().at(0).IsObject()) {
            for (Json& element : kept[key].AsArray()) {
                // The elements were copied unchanged, still with numbers and defaults, so they can
                // go through the same steps, down to related arrows inside arrows.
                element = WithoutDefaults(element, BlankElementOf(key));
            }
        }
    }
    return kept;
}

template <class Record> std::string CompactText(const Record& record) {
    std::vector<std::string> fields;
    const Json json = WithoutDefaults(ToJson(record), ToJson(Record{}));
    for (const auto& [key, value] : json.AsObject()) {
        std::string text = value.Dump();
        if (value.IsArray() && value.AsArray().at(0).IsObject()) {
            std::vector<std::string> lines;
            for (const Json& element : value.AsArray()) {
                lines.push_back(element.Dump());
            }
            // Lists of records get a line for each element, while lists of numbers, such as cell
            // indices, stay on the line of their key.
            text = fmt::format("[\n  {}\n ]", fmt::join(lines, ",\n  "));
        }
        fields.push_back(fmt::format(" \"{}\":{}", key, text));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(fields, ",\n"));
}

template <class Record> Record Read(const std::string& folder, const std::string& file) {
    // A misspelt key fails here instead of quietly leaving its field at the default.
    return FromJson<Record>(Assets::ReadJson(fmt::format("levels/{}/{}.json", folder, file)),
                            {.RejectUnknownKeys = true});
}

} // namespace

LevelLists ReadLists(const std::string& folder) {
    return Read<LevelLists>(folder, "catalogue");
}

std::vector<LevelEntry> AllEntries(const LevelLists& lists) {
    std::vector<LevelEntry> entries;
    for (const auto* list : {&lists.PreDefinedLevels, &lists.RotatingLevels, &lists.BackUpLevels}) {
        entries.insert(entries.end(), list->begin(), list->end());
    }
    return entries;
}

QuivarnLevelData ReadLevel(const std::string& folder, const LevelEntry& entry) {
    // The catalogue entry has the last word on identity, difficulty and mechanic, whatever the
    // level's own file says.
    auto level = Read<QuivarnLevelData>(folder, entry.File);
    level.LevelId = entry.LevelId;
    level.LevelUId = entry.LevelUId;
    level.Difficulty = entry.Difficulty;
    level.MechanicType = entry.MechanicType;
    return level;
}

std::string ToText(const QuivarnLevelData& level) {
    return CompactText(level);
}

std::string ToText(const LevelLists& lists) {
    return CompactText(lists);
}

void WriteAsset(const std::string& folder, const std::string& file, std::string_view text) {
    // Going up twice from config/LevelSystem.json gives the folder that holds both config and
    // levels.
    const auto assets = std::filesystem::path(Assets::Locate("config/LevelSystem.json")).parent_path().parent_path();
    const std::string path = assets / "levels" / folder / (file + ".json");
    if (!Files::Write(path, text)) {
        throw AssetError("cannot write " + path);
    }
}

} // namespace levels

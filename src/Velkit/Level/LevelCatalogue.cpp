/*
 * Reads a catalogue's lists once and its level files on demand, keeping a few records in memory.
 * Broken lists throw, since no level could be chosen from them, while a broken level file is
 * logged and replaced by an empty record. Each game type can register a reader for its own kind of
 * record; without one, the plain base record is read.
 */
#include "Velkit/Level/LevelCatalogue.h"

#include <algorithm>
#include <set>
#include <utility>

namespace velkit {

namespace {

using Readers = std::map<GameType, LevelCatalogue::Reader>;

/// A level file longer than any real one is damaged, and is left unread as one that does not parse would be: reading
/// it whole would take seconds and gigabytes.
template <class Read> auto ReadAsset(const std::string& path, Read read) {
    // A JSON error does not say which file it came from, so it is rethrown as an AssetError with
    // the path in front.
    try {
        return read(Assets::ReadJsonCapped(path));
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", path, error.what()));
    }
}

LevelLists ReadLists(const std::string& path) {
    LevelLists lists =
        ReadAsset(path, [](const Json& json) { return FromJson<LevelLists>(json, {.RejectUnknownKeys = true}); });
    if (lists.RotatingLevels.empty()) {
        throw AssetError(path + ": there are no rotating levels");
    }
    // FindBackUp returns the first match, so a second entry with the same LevelUId could never be
    // reached.
    std::set<int> backUpIds;
    for (const LevelEntry& entry : lists.BackUpLevels) {
        if (!backUpIds.insert(entry.LevelUId).second) {
            throw AssetError(fmt::format("{}: two backup levels have the LevelUId {}", path, entry.LevelUId));
        }
    }
    return lists;
}

/// A file that cannot be read counts as an empty record: the player's progress may point at it on every launch.
std::unique_ptr<BaseLevelData> ReadRecord(const std::string& path, GameType gameType) {
    const auto read = [&](const Json& json) {
        const Readers& readers = AppLocal<Readers>();
        const auto reader = readers.find(gameType);
        return reader != readers.end() ? reader->second(json, path)
                                       : std::make_unique<BaseLevelData>(FromJson<BaseLevelData>(json));
    };
    try {
        return ReadAsset(path, read);
    } catch (const AssetError& error) {
        Log::Error("A level cannot be read: {}", error.what());
        // The empty object goes through the same reader, so the result still has the game's record
        // type and has been through its repair.
        return read(Json{Json::Members{}});
    }
}

void Renumber(std::vector<LevelEntry>& levels) {
    int number = 0;
    for (LevelEntry& level : levels) {
        level.LevelId = ++number;
        level.LevelUId = number;
    }
}

} // namespace

void LevelLists::SetLevelIDOfPredefinedLevels() {
    Renumber(PreDefinedLevels);
}

void LevelLists::SetLevelIDOfRotatingLevels() {
    Renumber(RotatingLevels);
}

LevelCatalogue::LevelCatalogue(std::string catalogueId)
    : _folder("levels/" + std::move(catalogueId)), _lists(ReadLists(_folder + "/catalogue.json")) {}

const LevelEntry* LevelCatalogue::FindBackUp(int levelUId) const {
    const auto found = std::ranges::find(_lists.BackUpLevels, levelUId, &LevelEntry::LevelUId);
    return found == _lists.BackUpLevels.end() ? nullptr : &*found;
}

const BaseLevelData& LevelCatalogue::Load(const LevelEntry& entry) {
    // Records are keyed by the entry's address, not its ids, so callers must pass an entry that
    // lives in this catalogue's own lists, not a copy.
    const auto kept = std::ranges::find(_records, &entry, [](const auto& each) { return each.first; });
    if (kept != _records.end()) {
        // Moves the hit to the end as the most recent: with A, B, C, D kept, loading B leaves A,
        // C, D, B.
        std::rotate(kept, kept + 1, _records.end());
        return *_records.back().second;
    }
    std::unique_ptr<BaseLevelData> record = ReadRecord(fmt::format("{}/{}.json", _folder, entry.File), _lists.GameType);
    // Set after reading, so that the entry's values replace whatever the file held.
    record->GameType = _lists.GameType;
    record->LevelId = entry.LevelId;
    record->LevelUId = entry.LevelUId;
    record->Difficulty = entry.Difficulty;
    record->MechanicType = entry.MechanicType;
    // A fifth record pushes out the front one and destroys it, so references to that record end
    // here.
    if (_records.size() == KeptRecords) {
        _records.erase(_records.begin());
    }
    _records.emplace_back(&entry, std::move(record));
    return *_records.back().second;
}

void LevelCatalogue::RegisterReader(GameType gameType, Reader reader) {
    AppLocal<Readers>()[gameType] = std::move(reader);
}

} // namespace velkit

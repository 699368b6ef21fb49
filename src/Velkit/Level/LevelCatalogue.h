#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelData.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "Velkit/MechanicUnlock/MechanicTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velkit {

/// A level as its catalogue lists it: enough to draw the map and to look ahead without reading the level's file.
struct LevelEntry {
    /// The level's file in the catalogue's folder, without ".json".
    std::string File;
    int LevelId = 0;
    int LevelUId = 0;
    LevelDifficultyType Difficulty = LevelDifficultyType::Normal;
    MechanicTypes MechanicType = MechanicTypes::Normal;

    RECORD_FIELDS(File, LevelId, LevelUId, Difficulty, MechanicType);
};

/// The content of assets/levels/<catalogue>/catalogue.json.
struct LevelLists {
    velkit::GameType GameType = velkit::GameType::None;
    /// Played first, in order.
    std::vector<LevelEntry> PreDefinedLevels;
    /// Played next, over and over.
    std::vector<LevelEntry> RotatingLevels;
    /// Put in the place of predefined levels by remote configuration.
    std::vector<LevelEntry> BackUpLevels;

    /// For the level tools: each numbers its list 1, 2, 3 ... in both ids.
    void SetLevelIDOfPredefinedLevels();
    void SetLevelIDOfRotatingLevels();

    RECORD_FIELDS(GameType, PreDefinedLevels, RotatingLevels, BackUpLevels);
};

/// One set of levels. Only its lists are read up front; a level's file is read when the level is first needed.
class LevelCatalogue {
public:
    /// Names the record that a game's level files hold, and what makes a broken one playable.
    template <class Record>
    static void RegisterRecord(GameType gameType, void (*repair)(Record&, std::string_view path) = nullptr);

    /// Throws AssetError for lists that could leave the game without a level to play.
    explicit LevelCatalogue(std::string catalogueId);

    const LevelLists& Lists() const { return _lists; }
    const LevelEntry* FindBackUp(int levelUId) const;
    /// The record of one of this catalogue's entries. It lives until `KeptRecords` other entries have been loaded
    /// since, so that a long run of play does not keep every level it met. What the entry says holds over the file.
    const BaseLevelData& Load(const LevelEntry& entry);
    /// The level in play, the one it followed and a few looked up on the way.
    static constexpr std::size_t KeptRecords = 4;
    std::size_t KeptRecordCount() const { return _records.size(); }

    using Reader = std::function<std::unique_ptr<BaseLevelData>(const Json&, std::string_view path)>;

private:
    static void RegisterReader(GameType gameType, Reader reader);

    std::string _folder;
    LevelLists _lists;
    /// The least recently loaded first.
    std::vector<std::pair<const LevelEntry*, std::unique_ptr<BaseLevelData>>> _records;
};

template <class Record>
void LevelCatalogue::RegisterRecord(GameType gameType, void (*repair)(Record&, std::string_view path)) {
    RegisterReader(gameType, [repair](const Json& json, std::string_view path) {
        auto record = std::make_unique<Record>(FromJson<Record>(json, {.RejectUnknownKeys = true}));
        if (repair) {
            repair(*record, path);
        }
        return record;
    });
}

} // namespace velkit

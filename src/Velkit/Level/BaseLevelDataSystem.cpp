/*
 * Leads the player through one catalogue with two saved counters, one for all completed levels and
 * one for predefined levels. Initialize reads both and loads the next level. Loading goes through
 * Activate, which picks an entry, loads its data, fills the active record and then makes its copy
 * for the views. LevelComplete moves the counters and loads again, so from then on the active
 * record describes the next level, and the last-level record keeps what LevelStart copied.
 */
#include "Velkit/Level/BaseLevelDataSystem.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/LevelCounter.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaSystem.h"

#include <algorithm>

namespace velkit {

BaseLevelDataSystem::BaseLevelDataSystem(const CatalogueConfig& config, const BaseLevelRemoteData& settings)
    : _catalogueId(config.CatalogueID), _catalogue(config.Folder.empty() ? config.CatalogueID : config.Folder),
      _settings(settings), _dbCurrentLevel(config.CurrentLevelKey), _dbPreDefinedLevel(config.PreDefinedLevelKey) {}

void BaseLevelDataSystem::PreInitialize() {
    // Registered before the first load, because EntryAt reads the replacements from this topic.
    _remoteData.Register({}, [this](const auto&) { Log::Info("AB LEVEL SYSTEM {}", _remoteData.Payload().Dump()); });
    Initialize();
    UpdateLastLevelInfo();
}

void BaseLevelDataSystem::Initialize() {
    _maxUnlockedLevel = ReadLevelCounter(_dbCurrentLevel);
    _preDefinedLevel = ReadLevelCounter(_dbPreDefinedLevel);
    LoadLevel();
}

int BaseLevelDataSystem::ActiveLevelPosition() const {
    // Compares addresses, not ids, so a rotating entry gives -1 even if its ids match one in
    // Levels().
    const auto found =
        std::ranges::find_if(Levels(), [this](const LevelEntry& entry) { return &entry == _activeEntry; });
    return found == Levels().end() ? -1 : static_cast<int>(found - Levels().begin());
}

const LevelEntry& BaseLevelDataSystem::GetLevelEntry(int levelIndex) {
    // The choice is also stored, and LevelComplete and UpdateActiveLevelInfo rely on it. With 50
    // predefined levels and 10 completed, index 3 gives entry 10; with all 50 completed, it gives
    // entry 3.
    _isRotatingLevel = _preDefinedLevel >= PreDefinedCount();
    return EntryAt(_isRotatingLevel ? levelIndex : _preDefinedLevel);
}

const BaseLevelData& BaseLevelDataSystem::GetLevelData(int levelIndex) {
    return _catalogue.Load(GetLevelEntry(levelIndex));
}

void BaseLevelDataSystem::LoadLevel() {
    Activate(_maxUnlockedLevel);
}

void BaseLevelDataSystem::LoadCustomLevel(const CustomLevelData& customData) {
    // Written before Activate, which copies the active record for the views and sets IsCustomLevel
    // anew.
    ActiveLevelInfo().CustomData = customData;
    Activate(customData.LevelId);
}

void BaseLevelDataSystem::JumptoLevel(int level, int /*starsToAdd*/) {
    _dbCurrentLevel.SetValue(level);
    // With 50 predefined levels, a jump to 60 saves 60 and 50, so a rotating level comes next.
    _dbPreDefinedLevel.SetValue(std::min(level, PreDefinedCount()));
    // The qualified call runs this class's version, even where a mode overrides Initialize.
    BaseLevelDataSystem::Initialize();
}

void BaseLevelDataSystem::LevelStart() {
    UpdateLastLevelInfo();
    Systems().AnalyticsSystem().LogLevelStart(true);
}

void BaseLevelDataSystem::LevelComplete() {
    // A rotating level leaves the predefined counter alone; the overall counter moves in both
    // cases.
    if (!_isRotatingLevel) {
        _dbPreDefinedLevel.SetValue(++_preDefinedLevel);
    }
    _dbCurrentLevel.SetValue(++_maxUnlockedLevel);
    LoadLevel();
}

const LevelEntry& BaseLevelDataSystem::EntryAt(int levelIndex) const {
    if (levelIndex >= PreDefinedCount()) {
        // With 50 predefined and 10 rotating levels, index 63 gives (63 - 50) % 10, which is
        // rotating entry 3.
        return RotatingLevels()[(levelIndex - PreDefinedCount()) % RotatingLevels().size()];
    }
    const LevelEntry& entry = Levels().at(levelIndex);
    // The first match in the list wins. A replacement whose backup is not found is passed over, so
    // the listed level stays.
    for (const ReplaceableLevelInfo& replacement : _remoteData->ReplaceableLevelsInfo) {
        const LevelEntry* backUp = _catalogue.FindBackUp(replacement.LevelUId);
        if (backUp && replacement.LevelId == entry.LevelId) {
            return *backUp;
        }
    }
    return entry;
}

void BaseLevelDataSystem::UpdateActiveLevelInfo() {
    BaseLevelInfo& info = ActiveLevelInfo();
    info.LevelId = _activeLevelId;
    info.LevelUid = _activeLevelData->LevelUId;
    info.LevelMoves = _activeLevelData->LevelMoves;
    info.Difficulty = _activeLevelData->Difficulty;
    info.IsFtue = _maxUnlockedLevel == 0;
    info.IsMaxLevelPlayed = false;
    info.IsEligibleForMetaCurrency = _maxUnlockedLevel >= _settings.MinLevelForMetaCurrency &&
                                     Systems().MetaSystem().Meta().MetaSystemType() == MetaSystemType::WorldMeta;
    info.IsRolodexLevel = _isRotatingLevel;
    // With 12 levels completed, index 5 is a replay and index 12 is not.
    info.IsReplay = _activeLevelId < _maxUnlockedLevel;
    info.CustomData.IsCustomLevel = info.IsReplay;
}

void BaseLevelDataSystem::Activate(int levelIndex) {
    const LevelEntry& entry = GetLevelEntry(levelIndex);
    // Loaded before the members change: if this throws, the entry, data and index of the level
    // before stay. The records come last because they are filled from these members.
    _activeLevelData = &_catalogue.Load(entry);
    _activeEntry = &entry;
    _activeLevelId = levelIndex;
    UpdateActiveLevelInfo();
    UpdateActiveLevelInfoForView();
}

} // namespace velkit

#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelData.h"
#include "Velkit/Level/BaseLevelDataSystemRemoteData.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Variables/DBVariable.h"

#include <string>
#include <vector>

namespace velkit {

struct BaseLevelRemoteData;
struct CatalogueConfig;

/// The player's way through one catalogue: the counters, the choice of the next level, and the records of the level.
/// The predefined levels come first; after them the rotating ones repeat for ever.
class BaseLevelDataSystem : public Object {
public:
    BaseLevelDataSystem(const CatalogueConfig& config, const BaseLevelRemoteData& settings);

    void PreInitialize();
    /// Reads the saved progress, and loads the level that comes next.
    virtual void Initialize();

    const std::string& CatalogueID() const { return _catalogueId; }
    velkit::GameType GameType() const { return _catalogue.Lists().GameType; }
    const std::vector<LevelEntry>& Levels() const { return _catalogue.Lists().PreDefinedLevels; }
    const std::vector<LevelEntry>& RotatingLevels() const { return _catalogue.Lists().RotatingLevels; }
    int MaxUnlockedLevel() const { return _maxUnlockedLevel; }
    int MaxUnlockedLevelForView() const { return _maxUnlockedLevel + 1; }
    bool IsRolodexLevel() const { return _isRotatingLevel; }

    const BaseLevelData& ActiveLevelData() const { return *_activeLevelData; }
    /// Where the active level stands in Levels(), or -1.
    int ActiveLevelPosition() const;
    virtual BaseLevelInfo& ActiveLevelInfo() = 0;
    virtual BaseLevelInfo& ActiveLevelInfoForView() = 0;
    virtual BaseLevelInfo& LastLevelInfo() = 0;
    virtual BaseLevelInfo& CompletedLevelInfo() = 0;

    /// While predefined levels are left this is the next of them, whatever the index.
    virtual const LevelEntry& GetLevelEntry(int levelIndex);
    const BaseLevelData& GetLevelData(int levelIndex);

    virtual void LoadLevel();
    virtual void LoadCustomLevel(const CustomLevelData& customData);
    virtual void JumptoLevel(int level, int starsToAdd);

    void LevelStart();
    virtual void LevelComplete();
    virtual void LevelFail() {}
    virtual void RestartLevel() {}

protected:
    /// The level at an index of the road that runs through the predefined levels and on round the rotating ones.
    const LevelEntry& EntryAt(int levelIndex) const;

    /// Fills the active record. A mode that adds fields calls the base first.
    virtual void UpdateActiveLevelInfo();
    virtual void UpdateActiveLevelInfoForView() = 0;
    virtual void UpdateLastLevelInfo() = 0;

private:
    int PreDefinedCount() const { return static_cast<int>(Levels().size()); }
    void Activate(int levelIndex);

    std::string _catalogueId;
    LevelCatalogue _catalogue;
    const BaseLevelRemoteData& _settings;
    RemoteTopic<BaseLevelDataSystemRemoteData> _remoteData{"LevelData_System"};

    DBInt _dbCurrentLevel;
    DBInt _dbPreDefinedLevel;
    int _maxUnlockedLevel = 0;
    /// How many predefined levels are completed.
    int _preDefinedLevel = 0;

    const LevelEntry* _activeEntry = nullptr;
    const BaseLevelData* _activeLevelData = nullptr;
    int _activeLevelId = 0;
    bool _isRotatingLevel = false;
};

/// A data system whose level records are of a mode's own type.
template <class Info> class LevelDataSystemWith : public BaseLevelDataSystem {
public:
    using BaseLevelDataSystem::BaseLevelDataSystem;

    Info& ActiveLevelInfo() override { return _activeLevelInfo; }
    Info& ActiveLevelInfoForView() override { return _activeLevelInfoForView; }
    Info& LastLevelInfo() override { return _lastLevelInfo; }
    Info& CompletedLevelInfo() override { return _completedLevelInfo; }

protected:
    void UpdateActiveLevelInfoForView() override { _activeLevelInfoForView = NumberedForView(_activeLevelInfo); }

    void UpdateLastLevelInfo() override {
        _lastLevelInfo = _activeLevelInfo;
        _completedLevelInfo = NumberedForView(_activeLevelInfo);
    }

private:
    static Info NumberedForView(Info info) {
        ++info.LevelId;
        ++info.CustomData.LevelId;
        return info;
    }

    Info _activeLevelInfo;
    Info _activeLevelInfoForView;
    Info _lastLevelInfo;
    Info _completedLevelInfo;
};

} // namespace velkit

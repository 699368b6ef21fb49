#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "Velkit/Meta/IMetaLevelSystem.h"
#include "Velkit/Meta/Saga/SagaGatedMeta.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"

namespace velkit {

/// Adds to a data system what the modes with stars share: a win records its stars, and moves the player on only if the
/// meta agrees. Otherwise the counters stay, and a level that lacks stars is loaded for a replay.
template <class Base> class StarKeepingDataSystem : public Base {
public:
    template <class... Arguments>
    explicit StarKeepingDataSystem(IStarLevelSystem& mode, const Arguments&... arguments)
        : Base(arguments...), _mode(mode) {}

    void Initialize() override {
        _customLevelLoaded = false;
        Progression().Initialize(_mode);
        Base::Initialize();
    }

    const LevelEntry& GetLevelEntry(int levelIndex) override {
        return Progression().HasPlayedLevel(levelIndex) ? this->EntryAt(levelIndex) : Base::GetLevelEntry(levelIndex);
    }

    void LoadLevel() override {
        if (_customLevelLoaded) {
            return;
        }
        if (Progression().HasPlayedLevel(this->MaxUnlockedLevel())) {
            // The player stands before a shut gate. This asks which list the gate's level is in, as the win that opens
            // the gate must know.
            Base::GetLevelEntry(this->MaxUnlockedLevel());
            LoadCustomLevel(
                {.LevelId = Progression().GetLowestStarLevel(), .context = CustomLevelContext::Initialization});
        } else {
            Base::LoadLevel();
        }
    }

    void LoadCustomLevel(const CustomLevelData& customData) override {
        SagaGatedMeta* saga = SagaGatedMeta::Active();
        if (saga && saga->CanSaveProgress() && customData.context == CustomLevelContext::LevelComplete) {
            saga->LevelReplayedFromLevelComplete(!this->LastLevelInfo().IsReplay);
        }
        Base::LoadCustomLevel(customData);
    }

    void JumptoLevel(int level, int starsToAdd) override {
        _customLevelLoaded = false;
        Progression().AddStarsForLevelJump(level, starsToAdd);
        Base::JumptoLevel(level, starsToAdd);
        LoadCustomLevel({.LevelId = level, .context = CustomLevelContext::MainMenu});
    }

    void LevelComplete() override {
        const IMetaLevelSystem& meta = Systems().MetaLevelSystem();
        // The screens show the result under any meta, also one that does not keep it.
        const int stars = _mode.CalculateStars();
        if (meta.CanSaveProgress()) {
            Progression().LevelComplete({this->ActiveLevelInfo().LevelId, this->ActiveLevelInfo().LevelUid, stars});
            OnStarsSaved();
            _customLevelLoaded = !meta.CanMoveToNextLevel();
            if (_customLevelLoaded) {
                LoadCustomLevel(
                    {.LevelId = Progression().GetNextLevelToLoad(), .context = CustomLevelContext::LevelComplete});
                return;
            }
        }
        Base::LevelComplete();
    }

    void LevelFail() override { this->ActiveLevelInfo().CustomData.IsCustomLevel = false; }
    void RestartLevel() override { this->ActiveLevelInfo().CustomData.IsCustomLevel = false; }

protected:
    static StarLevelProgressionSystem& Progression() { return Systems().LevelSystem().StarProgression(); }

    virtual void OnStarsSaved() {}

    void UpdateActiveLevelInfo() override {
        Base::UpdateActiveLevelInfo();
        auto& info = this->ActiveLevelInfo();
        info.IsReplay = info.IsReplay || Progression().HasPlayedLevel(info.LevelId);
        info.LevelStars = Progression().GetLevelStars(info.LevelId);
    }

private:
    IStarLevelSystem& _mode;
    /// From a win that did not move the player on until one that does.
    bool _customLevelLoaded = false;
};

} // namespace velkit

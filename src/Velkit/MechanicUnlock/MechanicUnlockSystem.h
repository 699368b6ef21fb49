#pragma once

#include "Velkit/Kit.h"
#include "Velkit/MechanicUnlock/IMechanicUnlockSystem.h"
#include "Velkit/MechanicUnlock/MechanicTypes.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Variables/DBVariable.h"

#include <set>
#include <string>
#include <vector>

namespace velkit {

struct MechanicViewConfigs;

/// The record of the topic "MechanicUnlock_Configs".
struct MechanicUnlockRemoteData : BaseRemoteData {
    bool CanShowMechanicProgressOnLevelComplete = false;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, CanShowMechanicProgressOnLevelComplete);
};

/// The next mechanic to come.
struct MechanicProgressData {
    ResourcesSprite MechanicSprite;
    MechanicTypes MechanicType = MechanicTypes::Normal;
    /// The index of the level that introduces it.
    int UnlockLevel = 1;
};

/// Introduces each mechanic once, on the first level that has it, and measures the way to the next.
class MechanicUnlockSystem : public Object, public IMechanicUnlockSystem, public IModule, public IPreInitializor {
public:
    MechanicUnlockSystem();
    ~MechanicUnlockSystem() override;

    void PreInitialize() override;
    void Initialize() override;
    void LevelStart() override;
    void LevelComplete() override;

    /// A step of the level's start: `callback` runs once, when the screen has closed or at once.
    void TryShowMechanicUnlockScreen(Action callback);
    /// Whether the player has reached the level that introduces it.
    bool IsMechanicUnlocked(MechanicTypes type) const;

    bool IsMechanicUnlockProgressEnabled() const { return _settings->CanShowMechanicProgressOnLevelComplete; }
    void SetMechanicUnlockProgressEnabled(bool isEnabled) {
        _settings->CanShowMechanicProgressOnLevelComplete = isEnabled;
    }

    bool CanShowProgressView() const override;
    bool IsReplay() const override { return _isReplay; }
    int InitialLevel() const override { return _initialProgressLevel; }
    int TargetLevel() const override { return _targetProgressLevel; }
    int LastMechanicLevel() const override { return _lastMechanicUnlockLevel; }
    int NextMechanicLevel() const override { return _nextMechanicUnlockLevel; }
    const ResourcesSprite& MechanicSprite() const override { return _progressData.MechanicSprite; }
    int FillAmountUnlockValue() const override;
    void SetFillAmountUnlockValue(int value) override { _fillAmountMechanicUnlock.SetValue(value); }
    void SetLevelForProgressShown(int level) override { _lastProgressShownLevel = level; }

private:
    void LoadShown();
    void SaveShown();
    void InitializeLevelProgress();
    MechanicProgressData FindNextMechanic() const;
    const MechanicViewConfigs* FindViewConfigs(MechanicTypes type) const;

    RemoteTopic<MechanicUnlockRemoteData> _settings{"MechanicUnlock_Configs"};
    std::vector<MechanicViewConfigs> _viewConfigs;
    std::set<MechanicTypes> _shown;

    DBString _mechanicsShown{"MechanicsShown"};
    /// The index of the level that introduced the last mechanic.
    DBInt _lastMechanicUnlockLevel{"LastMechanicUnlockLevel"};
    DBInt _nextMechanicUnlockLevel{"NextMechanicUnlockLevel"};
    DBInt _fillAmountMechanicUnlock{"FillAmountMechanicUnlock"};

    MechanicProgressData _progressData;
    /// False until a level that is not a replay has been started.
    bool _hasProgress = false;
    int _initialProgressLevel = 0;
    int _targetProgressLevel = 0;
    bool _isReplay = false;
    bool _canShowProgressView = true;
    int _lastProgressShownLevel = -1;
    /// The number of the highest level that was started.
    int _lastMaxLevel = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Combo/IComboView.h"
#include "Velkit/Kit.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Reloading/IReload.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Variables/DBVariable.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// From this count on, the next success must come within this many seconds.
struct ComboDecayTimeData {
    int ComboCount = 0;
    float Time = 0.0f;

    RECORD_FIELDS(ComboCount, Time);
};

struct ComboRewardData {
    int ComboCount = 0;
    int Reward = 0;

    RECORD_FIELDS(ComboCount, Reward);
};

struct ComboSystemRemoteData : BaseRemoteData {
    bool IsEnabled = false;
    bool IsBasic = false;
    /// Whether the count is shown.
    bool IsAffirmationEnabled = false;
    int UnlockingLevel = 0;
    /// Ascending by count, and never empty.
    std::vector<ComboDecayTimeData> DecayTime;
    std::vector<ComboRewardData> ComboRewards;

    void Validate() const { Require(!DecayTime.empty(), "DecayTime is empty"); }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, IsEnabled, IsBasic, IsAffirmationEnabled, UnlockingLevel, DecayTime,
                            ComboRewards);
};

/// Counts successful taps that follow each other quickly.
class ComboSystem : public Object, public IPreInitializor, public IReload {
public:
    ComboSystem();

    void PreInitialize() override;
    void Uninitialize() override { _basicComboView = nullptr; }

    bool IsEnabled() const { return _settings.IsEnabled; }
    /// Once reached, it stays unlocked whatever level remote configuration names later.
    bool IsUnlocked();
    int ComboCount() const { return _comboCount; }
    /// The seconds that the present count lasts.
    float GetDecayTime() const;
    void SetComboView(IComboView& comboView) { _basicComboView = comboView; }

    void LevelStart();
    void RegisterMove(bool successful);
    void LevelComplete();
    /// The time has run out.
    void ResetCombo();

private:
    void Extend();
    void Break();

    ComboSystemRemoteData _settings;
    /// 0 means no cap.
    int _maxComboCount = 0;
    RemoteTopic<ComboSystemRemoteData> _remoteData{"Combo_System"};
    DBBool _dbIsUnlocked{"ComboUnlocked"};
    int _comboCount = 0;
    Ref<IComboView> _basicComboView;
    Tween _comboTween;
};

} // namespace velkit

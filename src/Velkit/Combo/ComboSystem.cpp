/*
 * Counts successive successful moves and drops the count to zero on a wrong move or when the time
 * window runs out. RegisterMove leads to Extend or Break, and Extend schedules ResetCombo as a
 * delayed call that the next move cancels. A view is optional and is told of the changes. Settings
 * come from the local configuration first and are replaced when remote data arrives.
 */
#include "Velkit/Combo/ComboSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Utility/Collections.h"

namespace velkit {
namespace {

struct ComboConfig : ComboSystemRemoteData {
    // Kept out of the remote record, so a remote payload doesn't change the cap.
    int MaxComboCount = 0;

    RECORD_FIELDS_WITH_BASE(ComboSystemRemoteData, MaxComboCount);
};

} // namespace

ComboSystem::ComboSystem() {
    const auto config = LoadConfig<ComboConfig>("ComboSystem");
    // Copies just the base part of the record, which is why the cap is saved separately on the
    // next line.
    _settings = config;
    _maxComboCount = config.MaxComboCount;
}

void ComboSystem::PreInitialize() {
    _remoteData.Register(_settings, [this](const ComboSystemRemoteData& data) {
        _settings = data;
        Log::Info("COMBOSYSTEM PAYLOAD{}", _remoteData.Payload().Dump());
    });
    Systems().ApplicationReloaderSystem().ReloadSubscription().Subscribe(*this);
}

bool ComboSystem::IsUnlocked() {
    // The level is looked up only until the unlock has been saved.
    if (!_dbIsUnlocked.GetValue() && Systems().LevelSystem().MaxUnlockedLevelForView() >= _settings.UnlockingLevel) {
        _dbIsUnlocked.SetValue(true);
    }
    return _dbIsUnlocked.GetValue();
}

float ComboSystem::GetDecayTime() const {
    // With rows for counts 1 (3 s) and 5 (2 s), a count of 4 still gets 3 seconds.
    return Utility::BracketRow(_settings.DecayTime, &ComboDecayTimeData::ComboCount, _comboCount).Time;
}

void ComboSystem::LevelStart() {
    // A call left over from the previous level would otherwise reset a combo begun in the new one.
    _comboTween.Kill();
    if (_basicComboView) {
        _basicComboView->LevelStart();
    }
    _comboCount = 0;
}

void ComboSystem::RegisterMove(bool successful) {
    if (!IsEnabled() || !IsUnlocked()) {
        return;
    }
    _comboTween.Kill();
    if (successful) {
        Extend();
    } else if (_comboCount > 0) {
        Break();
    }
}

void ComboSystem::Extend() {
    // At a cap of 10 the eleventh success leaves the count at 10 but still renews the window. The
    // window is read after the increment, so it belongs to the new count.
    if (_maxComboCount == 0 || _comboCount < _maxComboCount) {
        ++_comboCount;
    }
    const float window = GetDecayTime();
    _comboTween = tween::DelayedCall(*this, window, [this] { ResetCombo(); });
    if (_settings.IsAffirmationEnabled && _basicComboView) {
        _basicComboView->UpdateCombo(_comboCount, window);
    }
}

void ComboSystem::Break() {
    if (_basicComboView) {
        _basicComboView->BreakCombo();
    }
    _comboCount = 0;
}

void ComboSystem::LevelComplete() {
    if (!IsEnabled() || !IsUnlocked()) {
        return;
    }
    _comboTween.Kill();
    if (_basicComboView) {
        _basicComboView->LevelComplete();
    }
}

void ComboSystem::ResetCombo() {
    if (_basicComboView) {
        _basicComboView->FadeComboView();
    }
    _comboCount = 0;
}

} // namespace velkit

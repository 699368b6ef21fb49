/*
 * Decides when a mechanic's introduction is shown and measures how far the player is from the next
 * one. `Initialize` restores which mechanics were shown, and `LevelStart` works out the current
 * span, from the last recorded level to the one that brings the next mechanic.
 * `TryShowMechanicUnlockScreen` and `LevelComplete` move the start of that span. The progress bar
 * reads the resulting numbers through the interface and writes back its fill and the level it was
 * shown for.
 */
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "Velkit/MechanicUnlock/MechanicViewConfigs.h"
#include "Velkit/UI/IUISystem.h"

#include <algorithm>
#include <utility>

namespace velkit {

namespace {

// The shape of the "MechanicUnlockSystem" config: the settings and what each mechanic's screen
// displays.
struct MechanicUnlockConfig {
    MechanicUnlockRemoteData Settings;
    std::vector<MechanicViewConfigs> Mechanics;

    RECORD_FIELDS(Settings, Mechanics);
};

struct IndividualMechanicUnlockData {
    /// A number, so that a mechanic which no longer exists does not spoil the rest.
    int MechanicType = 0;
    bool Shown = false;

    RECORD_FIELDS(MechanicType, Shown);
};

struct MechanicsUnlockData {
    std::vector<IndividualMechanicUnlockData> MechanicsData;

    RECORD_FIELDS(MechanicsData);
};

} // namespace

MechanicUnlockSystem::MechanicUnlockSystem() {
    auto config = LoadConfig<MechanicUnlockConfig>("MechanicUnlockSystem");
    *_settings = config.Settings;
    _viewConfigs = std::move(config.Mechanics);
}

// Defined here because the header only declares `MechanicViewConfigs`, and destroying the vector
// of them needs the complete type.
MechanicUnlockSystem::~MechanicUnlockSystem() {}

void MechanicUnlockSystem::PreInitialize() {
    _settings.Register(*_settings,
                       [this](const auto&) { Log::Info("Mechanic Unlock System {}", _settings.Payload().Dump()); });
}

void MechanicUnlockSystem::Initialize() {
    const ILevelSystem& levels = Systems().LevelSystem();
    _canShowProgressView = true;
    _hasProgress = false;
    // With a highest unlocked level of 12 this is 11, so `LevelStart` allows the bar for level id
    // 12 but not for 11.
    _lastProgressShownLevel = levels.MaxUnlockedLevel() - 1;
    _lastMaxLevel = levels.MaxUnlockedLevelForView();
    LoadShown();
    // Saving straight after loading gives each current mechanic an entry and drops those whose
    // number no longer exists.
    SaveShown();
}

void MechanicUnlockSystem::LevelStart() {
    const ILevelSystem& levels = Systems().LevelSystem();
    _canShowProgressView = _lastProgressShownLevel < levels.ActiveLevelInfo().LevelId;
    if (!levels.ActiveLevelInfo().IsReplay) {
        // This must precede `InitializeLevelProgress`, whose search for the next mechanic depends
        // on `_lastMaxLevel`. A replay leaves it alone.
        _lastMaxLevel = levels.MaxUnlockedLevelForView();
    }
    InitializeLevelProgress();
}

void MechanicUnlockSystem::LevelComplete() {
    // Equal numbers mean that the span is complete, so the level just won is recorded as the new
    // starting point.
    if (_hasProgress && _initialProgressLevel == _targetProgressLevel) {
        _lastMechanicUnlockLevel.SetValue(Systems().LevelSystem().ActiveLevelPosition());
    }
}

void MechanicUnlockSystem::TryShowMechanicUnlockScreen(Action callback) {
    const MechanicTypes type = Systems().LevelSystem().ActiveLevelData().MechanicType;
    // `insert` tests and marks in one step: it reports false for a mechanic already in the set.
    // `Normal` is never inserted.
    const bool isNew = type != MechanicTypes::Normal && _shown.insert(type).second;
    const MechanicViewConfigs* configs = FindViewConfigs(type);
    if (!isNew || !configs) {
        // With nothing to show, the callback runs at once so that the level's start can go on.
        Invoke(callback);
        return;
    }
    Systems().UISystem().ShowView({Views::MechanicsUnlock, MechanicUnlockViewData{*configs, std::move(callback)}});
    SaveShown();
    _lastMechanicUnlockLevel.SetValue(Systems().LevelSystem().ActiveLevelPosition());
    // The recorded level has just moved, so the span worked out from the former one has to be
    // measured again.
    InitializeLevelProgress();
}

bool MechanicUnlockSystem::IsMechanicUnlocked(MechanicTypes type) const {
    const auto& levels = Systems().LevelSystem().Levels();
    const auto first = std::ranges::find(levels, type, &LevelEntry::MechanicType);
    // The index counts from 0 and `_lastMaxLevel` from 1: a mechanic introduced at index 8 is
    // unlocked once `_lastMaxLevel` is 9. One that no level introduces counts as locked.
    return first != levels.end() && first - levels.begin() < _lastMaxLevel;
}

bool MechanicUnlockSystem::CanShowProgressView() const {
    // `Normal` here means that no next mechanic has been found, either because none is left or
    // because no progress was worked out yet.
    const bool isAhead = _progressData.MechanicType != MechanicTypes::Normal &&
                         _progressData.UnlockLevel >= Systems().LevelSystem().MaxUnlockedLevel();
    return isAhead && IsMechanicUnlockProgressEnabled() && _canShowProgressView;
}

int MechanicUnlockSystem::FillAmountUnlockValue() const {
    // If the highest unlocked level is the recorded one, a new span is beginning, and the fill
    // saved for the old one is ignored.
    return Systems().LevelSystem().MaxUnlockedLevel() == LastMechanicLevel() ? 0 : _fillAmountMechanicUnlock.GetValue();
}

void MechanicUnlockSystem::LoadShown() {
    MechanicsUnlockData saved;
    if (!Trim(_mechanicsShown.GetValue()).empty()) {
        TryPopulate(saved, _mechanicsShown.GetValue(), "the mechanics shown");
    }
    _shown.clear();
    // Walking the enum rather than the saved entries ignores numbers that match no current
    // mechanic.
    for (const MechanicTypes type : EnumValues<MechanicTypes>()) {
        const auto entry =
            std::ranges::find(saved.MechanicsData, static_cast<int>(type), &IndividualMechanicUnlockData::MechanicType);
        if (entry != saved.MechanicsData.end() && entry->Shown) {
            _shown.insert(type);
        }
    }
}

void MechanicUnlockSystem::SaveShown() {
    MechanicsUnlockData data;
    for (const MechanicTypes type : EnumValues<MechanicTypes>()) {
        data.MechanicsData.push_back({static_cast<int>(type), _shown.contains(type)});
    }
    _mechanicsShown.SetValue(ToJson(data).Dump());
}

void MechanicUnlockSystem::InitializeLevelProgress() {
    const ILevelSystem& levels = Systems().LevelSystem();
    _isReplay = levels.ActiveLevelInfo().IsReplay;
    // A replay keeps the span of the last level that was not one.
    if (_isReplay) {
        return;
    }
    _progressData = FindNextMechanic();
    // The saved index may lie outside the present list of levels, so it is brought into range
    // first.
    const int start = std::clamp(LastMechanicLevel(), -1, static_cast<int>(levels.Levels().size()));
    // With a start of 4, a last level id of 7 and the next mechanic at index 8, this gives 7 - 4 +
    // 1 = 4 and a target of 8 - 4 = 4, so the span is complete.
    _initialProgressLevel = levels.LastLevelInfo().LevelId - start + 1;
    _targetProgressLevel = _progressData.UnlockLevel - start;
    _hasProgress = true;
}

// Goes through the levels in order, so the first match is the nearest. Mechanics without a view
// config are passed over, as there would be no picture for them. If nothing matches, the result
// has the type `Normal`, which keeps the bar hidden.
MechanicProgressData MechanicUnlockSystem::FindNextMechanic() const {
    const auto& levels = Systems().LevelSystem().Levels();
    for (int index = 0; index < std::ssize(levels); ++index) {
        const MechanicTypes type = levels[index].MechanicType;
        const MechanicViewConfigs* configs = type == MechanicTypes::Normal ? nullptr : FindViewConfigs(type);
        if (configs && !IsMechanicUnlocked(type)) {
            return {configs->MechanicSprite, type, index};
        }
    }
    return {};
}

// Returns null if the mechanic has no config. The pointer leads into `_viewConfigs`, which is
// filled in the constructor and not changed afterwards.
const MechanicViewConfigs* MechanicUnlockSystem::FindViewConfigs(MechanicTypes type) const {
    const auto found = std::ranges::find(_viewConfigs, type, &MechanicViewConfigs::MechanicType);
    return found == _viewConfigs.end() ? nullptr : &*found;
}

} // namespace velkit

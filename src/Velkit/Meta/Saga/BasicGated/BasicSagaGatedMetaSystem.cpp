/*
 * Works out which levels and which gate the map lists, from the newest unlocked level and the
 * gates of the config file. The zone is found first, its cells are then listed as plain data, and
 * UpdateButtonsViewData turns these into the records that the map reads. A win that opens a gate
 * runs in two stages: LevelComplete keeps the old zone and adds levels behind its gate, and
 * ScrollAnimationStarted lists the next zone once the map holds its own copy of the old rows.
 * Level indexes start at 0, while a zone's StartLevel is counted from 1.
 */
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedMetaView.h"

#include <cmath>

namespace velkit {
namespace {

/// The levels that the map scrolls on to behind a gate that it opens.
constexpr int LevelsBehindOpenedGate = 6;

BasicSagaGatedMetaConfig LoadSettings() {
    auto config = LoadConfig<BasicSagaGatedMetaConfig>("BasicSagaGatedMeta");
    config.Validate();
    return config;
}

} // namespace

// GetCurrentZoneData leans on these checks without testing again: two gates give it a last zone to
// measure, and ascending levels keep that zone's width, which it divides by, above zero.
void BasicSagaGatedMetaConfig::Validate() const {
    const auto require = [](bool isSound, std::string_view problem) {
        if (!isSound) {
            throw AssetError(fmt::format("config/BasicSagaGatedMeta.json: {}", problem));
        }
    };
    require(LevelsToShowAhead >= 1, "LevelsToShowAhead must be 1 or more");
    require(LevelsToShowBehind >= 0, "LevelsToShowBehind must not be negative");
    require(Gates.size() >= 2, "Gates needs two gates or more");
    int previous = 0;
    for (const BasicSagaGate& gate : Gates) {
        // The exchange hands back the gate before and stores this one, so 10, 25, 25 fails at the
        // third. The start from 0 makes the first gate's level 1 or more.
        require(gate.Level > std::exchange(previous, gate.Level), "the levels of Gates do not ascend");
    }
}

BasicSagaGatedMetaSystem* BasicSagaGatedMetaSystem::Active() {
    return dynamic_cast<BasicSagaGatedMetaSystem*>(&Systems().MetaSystem().Meta());
}

BasicSagaGatedMetaSystem::BasicSagaGatedMetaSystem() : BasicSagaGatedMetaSystem(LoadSettings()) {}

BasicSagaGatedMetaSystem::BasicSagaGatedMetaSystem(BasicSagaGatedMetaConfig config)
    : BaseSagaMeta([&config] {
          // The base is built before `_config`, so `config` can still be read here; it is moved
          // from only afterwards.
          BasicSagaRemoteData defaults;
          defaults.LevelsToShowAhead = config.LevelsToShowAhead;
          return defaults;
      }()),
      _config(std::move(config)) {}

void BasicSagaGatedMetaSystem::Initialize(MetaCurrency& metaCurrency) {
    BaseSagaMeta::Initialize(metaCurrency);
    _scrollAnimationData = {};
    _isInitialized = true;
    CreateZoneLevels();
    UpdateScrollAnimationData(false);
}

BaseMetaContainer& BasicSagaGatedMetaSystem::CreateContainer(Node& parent) {
    return BasicSagaGatedMetaView::Create(parent, *this);
}

void BasicSagaGatedMetaSystem::UpdateDataFromRemote(const BasicSagaRemoteData& /*data*/) {
    // The payload's ahead count is kept in the record, but the map keeps the one of the game's files. A gate that the
    // map has yet to open keeps its zone listed, or the map would open the next zone's gate.
    if (_isInitialized && !_scrollAnimationData.IsGateUnlocked) {
        CreateZoneLevels();
    }
}

// The indexes of a zone run from StartLevel - 1 to EndLevel - 1. With gates at 10 and 25, index 9
// gives 1 to 10 and index 10 gives 11 to 25.
BasicSagaZoneData BasicSagaGatedMetaSystem::GetCurrentZoneData(int currentLevel) const {
    const std::vector<BasicSagaGate>& gates = _config.Gates;
    if (currentLevel < gates.front().Level) {
        return {1, gates.front().Level, gates.front().Level};
    }
    for (std::size_t next = 1; next < gates.size(); ++next) {
        if (currentLevel < gates[next].Level) {
            const int start = gates[next - 1].Level;
            return {start + 1, gates[next].Level, gates[next].Level - start};
        }
    }
    // With gates at 10 and 25 the width is 15, so index 40 is in zone 2, from 31 to 45. The
    // multiples need not meet the last gate: index 25 gives 16 to 30.
    const int width = gates.back().Level - gates[gates.size() - 2].Level;
    const int zone = static_cast<int>(std::floor(static_cast<float>(currentLevel) / static_cast<float>(width)));
    return {zone * width + 1, zone * width + width, width};
}

void BasicSagaGatedMetaSystem::CreateZoneLevels() {
    _zoneButtonsData.clear();
    _zoneButtonsViewData.clear();
    AddLevels();
}

void BasicSagaGatedMetaSystem::AddLevels() {
    const int maxUnlocked = MaxUnlockedLevel();
    _currentZoneData = GetCurrentZoneData(maxUnlocked);
    const int lastOfZone = _currentZoneData.EndLevel - 1;
    // The list does not reach back past the zone's first level. With StartLevel 11, 3 levels
    // behind and index 12 unlocked, it starts at 10 and not at 9.
    const int first = std::max(maxUnlocked - _config.LevelsToShowBehind, _currentZoneData.StartLevel - 1);
    for (int level = first; level <= lastOfZone; ++level) {
        _zoneButtonsData.push_back({.Level = level});
    }
    // The gate shares the index of the zone's last level, so only IsGate tells the two apart. It
    // is added in any case, which leaves AddDummyLevels a last cell to count on from.
    _zoneButtonsData.push_back({.Level = lastOfZone, .IsGate = true});
    // The gate is one of the cells ahead.
    for (int level = lastOfZone + 1; level < _currentZoneData.EndLevel + _config.LevelsToShowAhead - 1; ++level) {
        // With EndLevel 10 and 4 ahead these are 10, 11 and 12.
        _zoneButtonsData.push_back({.Level = level});
    }
    UpdateButtonsViewData();
}

void BasicSagaGatedMetaSystem::AddDummyLevels(int count) {
    for (int added = 0; added <= count; ++added) {
        _zoneButtonsData.push_back({.Level = _zoneButtonsData.back().Level + 1});
    }
}

void BasicSagaGatedMetaSystem::UpdateButtonsViewData() {
    const int maxUnlocked = MaxUnlockedLevel();
    _zoneButtonsViewData.clear();
    for (const BasicSagaGatedLevelButtonData& cell : _zoneButtonsData) {
        // The zone's first level has the index StartLevel - 1 and gets no fill bar.
        _zoneButtonsViewData.push_back({
            .ButtonData = cell,
            .ButtonState = GetButtonState(cell.Level),
            .CanHaveFillBar = _currentZoneData.StartLevel != cell.Level + 1,
            .IsFillBarActive = maxUnlocked >= cell.Level,
        });
    }
}

MetaSagaButtonState BasicSagaGatedMetaSystem::GetButtonState(int levelId) const {
    return MaxUnlockedLevel() >= levelId ? MetaSagaButtonState::Active : MetaSagaButtonState::Locked;
}

void BasicSagaGatedMetaSystem::UpdateScrollAnimationData(bool canPlayScrollAnimation) {
    const int active = Systems().LevelSystem().ActiveLevelInfo().LevelId;
    BasicSagaGatedScrollAnimationData& data = _scrollAnimationData;
    data.CanPlayScrollAnimation = canPlayScrollAnimation;
    data.IsGateUnlocked = canPlayScrollAnimation && active >= _currentZoneData.EndLevel;
    data.LastLevelId = active - 1;
    data.ActiveLevelId = active;
}

void BasicSagaGatedMetaSystem::LevelComplete() {
    // This has to come before the zone is listed again: the gate opens when the active level
    // reaches the EndLevel of the zone just played. With EndLevel 10, winning index 9 makes 10
    // active.
    UpdateScrollAnimationData(true);
    if (_scrollAnimationData.IsGateUnlocked) {
        // The next zone is listed once the map has begun to open the gate.
        AddDummyLevels(LevelsBehindOpenedGate);
    } else {
        CreateZoneLevels();
    }
    // AddDummyLevels extends the plain list only, so its levels reach the map through this call.
    UpdateButtonsViewData();
}

void BasicSagaGatedMetaSystem::ScrollAnimationStarted() {
    _scrollAnimationData.CanPlayScrollAnimation = false;
    if (_scrollAnimationData.IsGateUnlocked) {
        CreateZoneLevels();
    }
    // Cleared after the test above, and from here on remote data may list the zone again.
    _scrollAnimationData.IsGateUnlocked = false;
}

std::deque<Action> BasicSagaGatedMetaSystem::MainMenuAnimationsQueue(bool isLevelComplete) {
    // The button slides in while the queue is being built, before either step runs.
    SagaHomePage().SlideInPlayButton();
    return {
        [] { SagaHomePage().PlayMetaAnimation(); },
        [isLevelComplete] { SagaHomePage().AnimatePlayButton(true, isLevelComplete); },
    };
}

} // namespace velkit

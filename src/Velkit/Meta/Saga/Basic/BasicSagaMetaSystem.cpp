/*
 * Works out which levels the column lists and in what state, and what the view is to play after a
 * win. The rows are rebuilt around the highest unlocked level, lowest first, and the view data is
 * made from them. Initialize, a win and a later remote update each rebuild them; a win also sets
 * the flag that the view clears through ScrollAnimationStarted once it begins to play.
 */
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaMetaView.h"

namespace velkit {
namespace {

BasicSagaMetaConfig LoadSettings() {
    auto config = LoadConfig<BasicSagaMetaConfig>("BasicSagaMeta");
    // The ahead count includes the newest level itself, so 0 would leave that level out of the
    // column.
    if (config.LevelsToShowAhead < 1 || config.LevelsToShowBehind < 0) {
        throw AssetError(
            "config/BasicSagaMeta.json: LevelsToShowAhead must be 1 or more, LevelsToShowBehind 0 or more");
    }
    return config;
}

} // namespace

BasicSagaMetaSystem::BasicSagaMetaSystem() : BasicSagaMetaSystem(LoadSettings()) {}

BasicSagaMetaSystem::BasicSagaMetaSystem(BasicSagaMetaConfig config)
    : BaseSagaMeta([&config] {
          // The base is built before _config, so the defaults are read from the parameter; the
          // member holds nothing yet.
          BasicSagaRemoteData defaults;
          defaults.LevelsToShowAhead = config.LevelsToShowAhead;
          return defaults;
      }()),
      _config(config) {}

void BasicSagaMetaSystem::Initialize(MetaCurrency& metaCurrency) {
    BaseSagaMeta::Initialize(metaCurrency);
    _scrollAnimationData = {};
    _isInitialized = true;
    CreateZoneLevels();
    UpdateScrollAnimationData(false);
}

BaseMetaContainer& BasicSagaMetaSystem::CreateContainer(Node& parent) {
    return BasicSagaMetaView::Create(parent, *this);
}

void BasicSagaMetaSystem::UpdateDataFromRemote(const BasicSagaRemoteData& /*data*/) {
    // The payload's ahead count is kept in the record, but the column keeps the one of the game's files.
    if (_isInitialized) {
        // Data that arrives before Initialize builds no rows, as Initialize does so itself.
        CreateZoneLevels();
    }
}

void BasicSagaMetaSystem::CreateZoneLevels() {
    // AddLevels appends, so the old rows have to go first.
    _zoneButtonsData.clear();
    _zoneButtonsViewData.clear();
    AddLevels();
}

void BasicSagaMetaSystem::AddLevels() {
    const int maxUnlocked = MaxUnlockedLevel();
    // With level 5 unlocked, 2 behind and 3 ahead this lists 3 to 7; with level 1 unlocked the
    // start is held at 0 and it lists 0 to 3.
    for (int level = std::max(maxUnlocked - _config.LevelsToShowBehind, 0);
         level < maxUnlocked + _config.LevelsToShowAhead; ++level) {
        _zoneButtonsData.push_back({level});
    }
    UpdateButtonsViewData();
}

void BasicSagaMetaSystem::UpdateButtonsViewData() {
    _zoneButtonsViewData.clear();
    for (const BasicSagaLevelButtonData& button : _zoneButtonsData) {
        _zoneButtonsViewData.push_back({button, GetButtonState(button.Level)});
    }
}

MetaSagaButtonState BasicSagaMetaSystem::GetButtonState(int levelId) const {
    // Levels below the newest one are Active too; this saga gives no level the Completed state.
    return levelId <= MaxUnlockedLevel() ? MetaSagaButtonState::Active : MetaSagaButtonState::Locked;
}

void BasicSagaMetaSystem::UpdateScrollAnimationData(bool canPlayScrollAnimation) {
    const int active = Systems().LevelSystem().ActiveLevelInfo().LevelId;
    // The level before the active one counts as the one just won: with 6 active, the view lowers 5
    // and raises 6.
    _scrollAnimationData = {canPlayScrollAnimation, active, active - 1};
}

void BasicSagaMetaSystem::LevelComplete() {
    BaseSagaMeta::LevelComplete();
    UpdateScrollAnimationData(true);
    CreateZoneLevels();
    UpdateButtonsViewData();
}

std::deque<Action> BasicSagaMetaSystem::MainMenuAnimationsQueue(bool isLevelComplete) {
    // Runs at once, while the two steps below wait in the queue, the map's animation ahead of the
    // play button's.
    SagaHomePage().SlideInPlayButton();
    return {
        [] { SagaHomePage().PlayMetaAnimation(); },
        [isLevelComplete] { SagaHomePage().AnimatePlayButton(true, isLevelComplete); },
    };
}

} // namespace velkit

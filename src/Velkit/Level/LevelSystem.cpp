/*
 * Owns the level modes and passes the level events on to the one in use, adding what is common to
 * all modes, such as the coins for a win and the fail screen. The star mode is always created; the
 * configured type decides whether another mode is created beside it and takes its place. The
 * remaining methods answer questions from the active level and the settings.
 */
#include "Velkit/Level/LevelSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Level/LevelCounter.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Level/NoTimer/NoTimerLevelSystem.h"
#include "Velkit/Level/Timer/BasicTimerLevelSystem.h"
#include "Velkit/Level/Timer/StarTimerLevelSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

namespace {

std::unique_ptr<BaseLevelSystem> MakeOtherMode(LevelType type) {
    switch (type) {
    case LevelType::NoTimer:
        return std::make_unique<NoTimerLevelSystem>();
    case LevelType::BasicTimer:
        return std::make_unique<BasicTimerLevelSystem>();
    case LevelType::StarTimer:
        return std::make_unique<StarTimerLevelSystem>();
    case LevelType::Moves:
        return std::make_unique<MovesLevelSystem>();
    case LevelType::Star:
        // Null means that no other mode is needed: LevelMode then falls back on the star mode,
        // which exists anyway.
        return nullptr;
    }
    throw ArgumentError(fmt::format("There is no level mode {}", type));
}

} // namespace

LevelSystem::LevelSystem()
    : _config(LoadConfig<LevelSystemConfig>("LevelSystem")),
      _progression(std::make_unique<StarLevelProgressionSystem>()), _starMode(std::make_unique<StarLevelSystem>()),
      _otherMode(MakeOtherMode(_config.LevelType)) {}

LevelSystem::~LevelSystem() {}

void LevelSystem::PreInitialize() {
    LevelMode().PreInitialize(_config);
}

void LevelSystem::LevelComplete() {
    LevelMode().LevelComplete();
    Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, CoinsOnLevelComplete(), GameItemSource::LevelComplete);
}

void LevelSystem::LevelFail() {
    LevelMode().LevelFail();
    Systems().UISystem().ShowView({Views::LevelFail});
}

bool LevelSystem::CanShowPreLevelBooster() const {
    const BaseLevelInfo& level = ActiveLevelInfo();
    const CustomLevelData& request = level.CustomData;
    // Only a replay requested from the level-complete screen goes without the booster; other
    // custom levels and replays keep it.
    return !(level.IsReplay && request.IsCustomLevel && request.context == CustomLevelContext::LevelComplete);
}

bool LevelSystem::IsForceTakeHomeLevel() const {
    if (CanForceStartGame()) {
        return false;
    }
    const int id = ActiveLevelInfo().LevelId;
    const int period = Settings().LevelToForceTakeHome;
    // With a period of 10, ids 10 and 20 leave remainder 0 and take the player home, while 15 does
    // not. A period of 0 must not reach the modulo, so the id itself is compared and only id 0
    // matches.
    return id == Settings().LevelToForceStartGame || (period == 0 ? id : id % period) == 0;
}

int LevelSystem::MaxUnlockedLevelForView() const {
    // The first ads load, and are reported, before a catalogue is in play: until then its saved counter answers.
    if (!LevelMode().HasDataSystem()) {
        // The first configured catalogue is assumed, and the 1 turns the count of completed levels
        // into the number the player sees: 4 completed gives level 5.
        return ReadLevelCounter(DBInt(_config.Catalogues.at(0).CurrentLevelKey)) + 1;
    }
    return Data().MaxUnlockedLevelForView();
}

BaseLevelSystem& LevelSystem::LevelMode() const {
    return _otherMode ? *_otherMode : *_starMode;
}

bool LevelSystem::IsNoTimer() const {
    // Judged by exclusion, so the star and moves modes count as having no timer too.
    return LevelType() != LevelType::BasicTimer && LevelType() != LevelType::StarTimer;
}

} // namespace velkit

/*
 * Constructs the game's systems group by group and enters them in the shared registry, while
 * `_systems` keeps them alive. All of it happens in the constructor, through Add, so the order of
 * the calls is the order in which the systems come to exist. A constructor can therefore count
 * only on systems above its own line, whereas lookups made later, during play, can reach any of
 * them.
 */
#include "app/GameSystems.h"

#include "Velkit/Ads/AdSystem.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Booster/BoostersSystem.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencySystem.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"
#include "Velkit/Game/GameStateSystem.h"
#include "Velkit/Game/GameSystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Game/Pause/GamePauseSystem.h"
#include "Velkit/Game/Settings/GameSettingsSystem.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Gameplay/GameBackgroundSystem.h"
#include "Velkit/Gameplay/GameplayTutorialSystem.h"
#include "Velkit/Gameplay/InGamePanelSystem.h"
#include "Velkit/Goal/GoalSystem.h"
#include "Velkit/Goal/IGoalSystem.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/IAP/IAPLifeCycle.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/InAppReview/InAppReviewSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/Difficulty/LevelDifficultyIndicationSystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/LevelSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Lives/LifeDeductionSystem.h"
#include "Velkit/Lives/LivesVariants.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Market/IMarketSystem.h"
#include "Velkit/Market/MarketSystem.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/MetaSystem.h"
#include "Velkit/Notifications/NotificationSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/ResourcePool/PoolSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Rewards/RewardSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/StateSaving/DocumentStoreStateSavingSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/Support/SupportSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/Typography/ITypographyManager.h"
#include "Velkit/Typography/TypographyManager.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/UISystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "puzzle/config/ArrowConfigSystem.h"
#include "puzzle/config/GridSystem.h"

#include <utility>

namespace app {

using namespace velkit;

// A class belongs in one group only: Add does not look for duplicates, and a second call would
// construct and keep another object.
GameSystems::GameSystems() {
    AddKitCore();
    AddPresentation();
    AddLevelLoop();
    AddPuzzle();
    AddEconomy();
    AddHome();
    AddShop();
    AddServices();
}

// The default argument makes the system before the body runs, so a constructor that throws leaves
// neither a registry entry nor an owner behind. For Add<UISystem, IUISystem>() the body calls Set
// twice on one object, first for the class and then for the interface; without interfaces the
// second statement expands to nothing.
template <class System, class... Interfaces> void GameSystems::Add(std::unique_ptr<System> system) {
    velkit::Systems().Set<System>(*system);
    (velkit::Systems().Set<Interfaces>(*system), ...);
    // Comes last because the move empties `system`, which the lines above still dereference. The
    // object itself stays at its address when the vector grows, as only the pointers move. The
    // conversion compiles only for classes that derive from engine::Object.
    _systems.push_back(std::move(system));
}

void GameSystems::AddKitCore() {
    Add<CRRunnerSystem>();
    Add<ClockSystem>();
    Add<PoolSystem>();
    Add<RemoteConfigSystem>();
    Add<ForceUpdateSystem>();
    // Code that asks for StateSavingSystem gets this object and need not know which kind of store
    // is behind it.
    Add<DocumentStoreStateSavingSystem, StateSavingSystem>();
    Add<ApplicationReloaderSystem>();
}

void GameSystems::AddPresentation() {
    Add<UISystem, IUISystem>();
    Add<ThemeSystem>();
    Add<SeasonalThemeSystem>();
    Add<LocalizationSystem>();
    Add<TypographyManager, ITypographyManager>();
    Add<SoundSystem>();
    Add<HapticSystem>();
    Add<PopupsQueueSystem>();
    // Its configuration is read while it is constructed, so that has to be loaded before this line
    // is reached.
    Add<WarningSystem>();
    Add<GameSettingsSystem>();
    Add<GamePauseSystem>();
}

void GameSystems::AddLevelLoop() {
    // Made by hand because its constructor takes the registry, which the default argument cannot
    // pass. Of the systems made here, the registry then holds just the core and presentation
    // groups.
    Add<GameSystem, IGameSystem>(std::make_unique<GameSystem>(Systems()));
    Add<GameStateSystem>();
    Add<LevelSystem, ILevelSystem>();
    Add<GoalSystem, IGoalSystem>();
    Add<LevelFlowSystem>();
    Add<LevelDifficultyIndicationSystem>();
    Add<MechanicUnlockSystem>();
    // The factory decides which object is made, but it is entered under BaseLivesSystem alone, so
    // other code has to ask for it by that class.
    Add<BaseLivesSystem>(MakeLivesSystem());
    Add<LifeDeductionSystem>();
    Add<ReviveSystem>();
    Add<InGamePanelSystem>();
    Add<GameplayTutorialSystem>();
    Add<GameBackgroundSystem>();
}

void GameSystems::AddPuzzle() {
    // ScreenPointOf in Tappable.cpp takes its camera from this system to turn board positions into
    // screen points.
    Add<CameraSystem>();
    Add<ComboSystem>();
    Add<puzzle::GridSystem>();
    Add<puzzle::ArrowConfigSystem>();
}

void GameSystems::AddEconomy() {
    Add<CurrencySystem, ICurrencySystem>();
    Add<RewardSystem, IRewardSystem>();
    Add<RewardAnimationSystem>();
    Add<BoostersSystem, IBoosterSystem>();
    // A streak warning asks this system for the tier at risk. WarningSystem is made three groups
    // earlier, which works because the question is put only when an entry is shown.
    Add<StreakSystem>();
    Add<PreLevelPowerupsSystem>();
}

void GameSystems::AddHome() {
    Add<GameMenuSystem>();
    Add<MetaSystem, IMetaSystem>();
    Add<ProfileSystem, IProfileSystem>();
    // Supplies the progress at risk for the PoolParty and BattlePass warnings, likewise asked for
    // only when an entry is shown.
    Add<LiveOpsSystem>();
}

void GameSystems::AddShop() {
    Add<IAPSystem>();
    Add<IAPLifeCycle>();
    Add<IAPOffersSystem>();
    Add<FullScreenOffersFlowSystem>();
    Add<MarketSystem, IMarketSystem>();
    Add<AdSystem, IAdSystem>();
}

// No system here names an interface, so each is entered under its own class alone.
void GameSystems::AddServices() {
    Add<AnalyticsSystem>();
    Add<UserJourneySystem>();
    Add<NotificationSystem>();
    Add<SupportSystem>();
    Add<InAppReviewSystem>();
}

} // namespace app

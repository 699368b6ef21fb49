/*
 * Brings the entered systems up in two steps: a sweep over the pre-initialise list, then a
 * hand-ordered run of Initialize calls. The launch overload keeps the application controller, runs
 * that sequence and fires Started; Reload runs the sweep and the same sequence again on the same
 * objects, without Started. Both lists are built by lookup, so a system named in them has to be in
 * the registry under precisely that type beforehand.
 */
#include "Velkit/Configurations/SystemConfig.h"

#include "Velkit/Ads/AdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/App/ApplicationController.h"
#include "Velkit/Booster/BoostersSystem.h"
#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Currency/CurrencySystem.h"
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"
#include "Velkit/Game/GameStateSystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Game/Pause/GamePauseSystem.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/Gameplay/GameBackgroundSystem.h"
#include "Velkit/Gameplay/GameplayTutorialSystem.h"
#include "Velkit/Gameplay/InGamePanelSystem.h"
#include "Velkit/Goal/GoalSystem.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/IAP/IAPLifeCycle.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/Level/LevelSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Market/MarketSystem.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/Meta/MetaSystem.h"
#include "Velkit/Notifications/NotificationSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/ResourcePool/PoolSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Rewards/RewardSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/Support/SupportSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Utility.h"
#include "Velkit/Variables/SaveFailureNotice.h"
#include "Velkit/Warning/WarningSystem.h"
#include "puzzle/config/ArrowConfigSystem.h"
#include "puzzle/config/GridSystem.h"

namespace velkit {

void SystemConfig::PreInitialization() {
    // The whole list is built before the first call, so a system that was never entered throws
    // here while none has been pre-initialised yet.
    for (IPreInitializor* system : GetPreInitializors()) {
        system->PreInitialize();
    }
}

void SystemConfig::Initialize(velkit::ApplicationController& applicationController) {
    // Stored ahead of the sequence, so that systems can already reach the controller through the
    // registry while they initialise.
    _applicationController = applicationController;
    Initialize();
    // Comes after Initialized, which the sequence fires as its own last step.
    Started.Fire();
}

void SystemConfig::Reload() {
    // The launch overload has no such sweep, so whoever launches the game must call
    // PreInitialization separately.
    PreInitialization();
    Initialize();
}

void SystemConfig::Initialize() {
    ThemeSystem().Initialize();
    LocalizationSystem().Initialize();
    CRRunnerSystem().Initialize();
    // This empties the clock's subscribers, so nothing above may be one.
    ClockSystem().Initialize();
    HapticSystem().Initialize();
    PoolSystem().Initialize();
    SoundSystem().Initialize();
    // This clears the currency subscribers, and a counter subscribes when it is shown. Moved below
    // the views or the game system, it would cut off counters that are already on screen, and they
    // would miss later changes.
    CurrencySystem().Initialize();
    Get<IUISystem>().Initialize();
    // Its notice is a toast, so it follows the views; saving is tried only at the end of a frame, so none is missed.
    SaveFailureNotice::Get().Initialize();
    // Inside this class the bare name MarketSystem means the accessor, so the class itself needs
    // its velkit:: prefix. The same holds for the other prefixed names here and in the two lists.
    Get<velkit::MarketSystem>().Initialize();
    Get<velkit::RewardSystem>().Initialize();
    IAPSystem().Initialize();
    IAPOffersSystem().Initialize();
    IAPLifeCycle().Initialize();
    GamePauseSystem().Initialize();
    Get<velkit::BoostersSystem>().Initialize();
    RewardAnimationSystem().Initalize();
    FullScreenOffersFlowSystem().Initialize();
    // The modules are initialised here, and the first level or the home view is opened.
    Get<IGameSystem>().Initialize();
    RemoteConfigSystem().Initialize();
    SeasonalThemeSystem().Initialize();
    SupportSystem().Initialize();
    Utility::Initialize();
    // The reloader is handed this registry, whose Reload leads back into this sequence, so the
    // line runs once per pass.
    ApplicationReloaderSystem().Initialize(*this);
    // Stays last, so that a listener finds every step above done.
    Initialized.Fire();
}

// The order here is the order of the PreInitialize calls. The pointers are borrowed from the
// registry.
std::vector<IPreInitializor*> SystemConfig::GetPreInitializors() const {
    return {
        &SeasonalThemeSystem(),
        &Get<velkit::AdSystem>(),
        &ReviveSystem(),
        &ForceUpdateSystem(),
        &LiveOpsSystem(),
        &IAPOffersSystem(),
        &StreakSystem(),
        &Get<velkit::LevelSystem>(),
        &FullScreenOffersFlowSystem(),
        &Get<BaseLivesSystem>(),
        &Get<velkit::BoostersSystem>(),
        &PreLevelPowerupsSystem(),
        &Get<velkit::MetaSystem>(),
        &ComboSystem(),
        &Get<ProfileSystem>(),
        &MechanicUnlockSystem(),
        &Get<puzzle::GridSystem>(),
        &Get<puzzle::ArrowConfigSystem>(),
        &SupportSystem(),
        &StateSavingSystem(),
        &CameraSystem(),
    };
}

// Names such as LevelSystem and GoalSystem are looked up by class, while their accessors look up
// ILevelSystem and IGoalSystem. The two keys are separate, so such a system must be entered under
// both; with only the interface entered, this list throws.
std::vector<IModule*> SystemConfig::GetModules() const {
    return {
        &Get<velkit::LevelSystem>(),
        &Get<velkit::GoalSystem>(),
        &Get<BaseLivesSystem>(),
        &ReviveSystem(),
        &WarningSystem(),
        &Get<ProfileSystem>(),
        &LiveOpsSystem(),
        &Get<PopupsQueueSystem>(),
        &StreakSystem(),
        &GameMenuSystem(),
        &Get<velkit::MetaSystem>(),
        &CameraSystem(),
        &Get<velkit::BoostersSystem>(),
        &GameStateSystem(),
        &InGamePanelSystem(),
        &LevelFlowSystem(),
        &GameplayTutorialSystem(),
        &GameBackgroundSystem(),
        &PreLevelPowerupsSystem(),
        &UserJourneySystem(),
        &AnalyticsSystem(),
        &MechanicUnlockSystem(),
        &NotificationSystem(),
        &StateSavingSystem(),
    };
}

} // namespace velkit

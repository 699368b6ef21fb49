#pragma once

#include "Velkit/Configurations/ISystemConfig.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Module/IModuleCreator.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/PreInitializor/IPreInitializorCreator.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace velkit {

class AnalyticsSystem;
class ApplicationController;
class ApplicationReloaderSystem;
class BaseLivesSystem;
class CRRunnerSystem;
class CameraSystem;
class ClockSystem;
class ComboSystem;
class ForceUpdateSystem;
class FullScreenOffersFlowSystem;
class GameBackgroundSystem;
class GameMenuSystem;
class GamePauseSystem;
class GameSettingsSystem;
class GameStateSystem;
class GameplayTutorialSystem;
class HapticSystem;
class IAPLifeCycle;
class IAPOffersSystem;
class IAPSystem;
class IAdSystem;
class IBoosterSystem;
class ICurrencySystem;
class IGameSystem;
class IGoalSystem;
class ILevelSystem;
class IMarketSystem;
class IMetaLevelSystem;
class IMetaSystem;
class IProfileSystem;
class IRewardSystem;
class ITypographyManager;
class IUISystem;
class InAppReviewSystem;
class InGamePanelSystem;
class LevelDifficultyIndicationSystem;
class LevelFlowSystem;
class LifeDeductionSystem;
class LiveOpsSystem;
class LocalizationSystem;
class MechanicUnlockSystem;
class NotificationSystem;
class PoolSystem;
class PopupsQueueSystem;
class PreLevelPowerupsSystem;
class RemoteConfigSystem;
class ReviveSystem;
class RewardAnimationSystem;
class SeasonalThemeSystem;
class SoundSystem;
class StateSavingSystem;
class StreakSystem;
class SupportSystem;
class ThemeSystem;
class UserJourneySystem;
class WarningSystem;

/// The registry through which the systems reach each other; `Systems()` is the running game's.
/// It owns none of them. Its two lists and its initialise sequence are the only ordering between systems.
class SystemConfig : public Object, public IModuleCreator, public IPreInitializorCreator, public ISystemConfig {
public:
    /// Enters a system under `T`, its class or one of its interfaces, in place of any earlier one.
    template <class T> void Set(std::type_identity_t<T>& system) { _systems[typeid(T*)] = &system; }
    /// The system entered under `T`. Throws when there is none.
    template <class T> T& Get() const { return *static_cast<T*>(Find(typeid(T*))); }

    void PreInitialization();
    /// The first initialise pass, which also starts the developer-access check.
    void Initialize(velkit::ApplicationController& applicationController);
    void Initialize();
    void Reload() override;

    std::vector<IPreInitializor*> GetPreInitializors() const override;
    std::vector<IModule*> GetModules() const override;

    /// Fires at the end of every initialise pass, for the debug console.
    Signal<> Initialized;
    /// Fires once, after the first pass, for the developer-access check.
    Signal<> Started;

    velkit::ApplicationController& ApplicationController() const;

    // Kit core
    velkit::CRRunnerSystem& CRRunnerSystem() const;
    velkit::ClockSystem& ClockSystem() const;
    velkit::PoolSystem& PoolSystem() const;
    velkit::RemoteConfigSystem& RemoteConfigSystem() const;
    velkit::ForceUpdateSystem& ForceUpdateSystem() const;
    velkit::StateSavingSystem& StateSavingSystem() const;
    velkit::ApplicationReloaderSystem& ApplicationReloaderSystem() const;

    // Presentation
    IUISystem& UISystem() const;
    velkit::ThemeSystem& ThemeSystem() const;
    velkit::SeasonalThemeSystem& SeasonalThemeSystem() const;
    velkit::LocalizationSystem& LocalizationSystem() const;
    ITypographyManager& TypographyManager() const;
    velkit::SoundSystem& SoundSystem() const;
    velkit::HapticSystem& HapticSystem() const;
    PopupsQueueSystem& PopupSystem() const;
    velkit::WarningSystem& WarningSystem() const;
    velkit::GameSettingsSystem& GameSettingsSystem() const;
    velkit::GamePauseSystem& GamePauseSystem() const;

    // The level loop
    IGameSystem& GameSystem() const;
    velkit::GameStateSystem& GameStateSystem() const;
    ILevelSystem& LevelSystem() const;
    IGoalSystem& GoalSystem() const;
    velkit::LevelFlowSystem& LevelFlowSystem() const;
    velkit::LevelDifficultyIndicationSystem& LevelDifficultyIndicationSystem() const;
    velkit::MechanicUnlockSystem& MechanicUnlockSystem() const;
    BaseLivesSystem& LivesSystem() const;
    velkit::LifeDeductionSystem& LifeDeductionSystem() const;
    velkit::ReviveSystem& ReviveSystem() const;
    velkit::InGamePanelSystem& InGamePanelSystem() const;
    velkit::GameplayTutorialSystem& GameplayTutorialSystem() const;
    velkit::GameBackgroundSystem& GameBackgroundSystem() const;
    velkit::CameraSystem& CameraSystem() const;
    velkit::ComboSystem& ComboSystem() const;

    // Economy
    ICurrencySystem& CurrencySystem() const;
    IRewardSystem& RewardSystem() const;
    velkit::RewardAnimationSystem& RewardAnimationSystem() const;
    IBoosterSystem& BoostersSystem() const;
    velkit::StreakSystem& StreakSystem() const;
    velkit::PreLevelPowerupsSystem& PreLevelPowerupsSystem() const;

    // Home
    velkit::GameMenuSystem& GameMenuSystem() const;
    IMetaSystem& MetaSystem() const;
    IMetaLevelSystem& MetaLevelSystem() const;
    velkit::IProfileSystem& IProfileSystem() const;
    velkit::LiveOpsSystem& LiveOpsSystem() const;

    // Shop and ads
    velkit::IAPSystem& IAPSystem() const;
    velkit::IAPLifeCycle& IAPLifeCycle() const;
    velkit::IAPOffersSystem& IAPOffersSystem() const;
    velkit::FullScreenOffersFlowSystem& FullScreenOffersFlowSystem() const;
    IMarketSystem& MarketSystem() const;
    IAdSystem& AdSystem() const;

    // Services
    velkit::AnalyticsSystem& AnalyticsSystem() const;
    velkit::UserJourneySystem& UserJourneySystem() const;
    velkit::NotificationSystem& NotificationSystem() const;
    velkit::SupportSystem& SupportSystem() const;
    velkit::InAppReviewSystem& InAppReviewSystem() const;

private:
    void* Find(std::type_index type) const;

    std::unordered_map<std::type_index, void*> _systems;
    Ref<velkit::ApplicationController> _applicationController;
};

} // namespace velkit

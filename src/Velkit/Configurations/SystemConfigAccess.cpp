#include "Velkit/Configurations/SystemConfig.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaLevelSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/MetaSystem.h"

namespace velkit {

void* SystemConfig::Find(std::type_index type) const {
    const auto found = _systems.find(type);
    if (found == _systems.end()) {
        throw InvalidOperationError(fmt::format("The registry holds no {}", type.name()));
    }
    return found->second;
}

ApplicationController& SystemConfig::ApplicationController() const {
    return *_applicationController;
}

IMetaLevelSystem& SystemConfig::MetaLevelSystem() const {
    return MetaSystem().Meta();
}

CRRunnerSystem& SystemConfig::CRRunnerSystem() const {
    return Get<velkit::CRRunnerSystem>();
}

ClockSystem& SystemConfig::ClockSystem() const {
    return Get<velkit::ClockSystem>();
}

PoolSystem& SystemConfig::PoolSystem() const {
    return Get<velkit::PoolSystem>();
}

RemoteConfigSystem& SystemConfig::RemoteConfigSystem() const {
    return Get<velkit::RemoteConfigSystem>();
}

ForceUpdateSystem& SystemConfig::ForceUpdateSystem() const {
    return Get<velkit::ForceUpdateSystem>();
}

StateSavingSystem& SystemConfig::StateSavingSystem() const {
    return Get<velkit::StateSavingSystem>();
}

ApplicationReloaderSystem& SystemConfig::ApplicationReloaderSystem() const {
    return Get<velkit::ApplicationReloaderSystem>();
}

IUISystem& SystemConfig::UISystem() const {
    return Get<IUISystem>();
}

ThemeSystem& SystemConfig::ThemeSystem() const {
    return Get<velkit::ThemeSystem>();
}

SeasonalThemeSystem& SystemConfig::SeasonalThemeSystem() const {
    return Get<velkit::SeasonalThemeSystem>();
}

LocalizationSystem& SystemConfig::LocalizationSystem() const {
    return Get<velkit::LocalizationSystem>();
}

ITypographyManager& SystemConfig::TypographyManager() const {
    return Get<ITypographyManager>();
}

SoundSystem& SystemConfig::SoundSystem() const {
    return Get<velkit::SoundSystem>();
}

HapticSystem& SystemConfig::HapticSystem() const {
    return Get<velkit::HapticSystem>();
}

PopupsQueueSystem& SystemConfig::PopupSystem() const {
    return Get<PopupsQueueSystem>();
}

WarningSystem& SystemConfig::WarningSystem() const {
    return Get<velkit::WarningSystem>();
}

GameSettingsSystem& SystemConfig::GameSettingsSystem() const {
    return Get<velkit::GameSettingsSystem>();
}

GamePauseSystem& SystemConfig::GamePauseSystem() const {
    return Get<velkit::GamePauseSystem>();
}

IGameSystem& SystemConfig::GameSystem() const {
    return Get<IGameSystem>();
}

GameStateSystem& SystemConfig::GameStateSystem() const {
    return Get<velkit::GameStateSystem>();
}

ILevelSystem& SystemConfig::LevelSystem() const {
    return Get<ILevelSystem>();
}

IGoalSystem& SystemConfig::GoalSystem() const {
    return Get<IGoalSystem>();
}

LevelFlowSystem& SystemConfig::LevelFlowSystem() const {
    return Get<velkit::LevelFlowSystem>();
}

LevelDifficultyIndicationSystem& SystemConfig::LevelDifficultyIndicationSystem() const {
    return Get<velkit::LevelDifficultyIndicationSystem>();
}

MechanicUnlockSystem& SystemConfig::MechanicUnlockSystem() const {
    return Get<velkit::MechanicUnlockSystem>();
}

BaseLivesSystem& SystemConfig::LivesSystem() const {
    return Get<BaseLivesSystem>();
}

LifeDeductionSystem& SystemConfig::LifeDeductionSystem() const {
    return Get<velkit::LifeDeductionSystem>();
}

ReviveSystem& SystemConfig::ReviveSystem() const {
    return Get<velkit::ReviveSystem>();
}

InGamePanelSystem& SystemConfig::InGamePanelSystem() const {
    return Get<velkit::InGamePanelSystem>();
}

GameplayTutorialSystem& SystemConfig::GameplayTutorialSystem() const {
    return Get<velkit::GameplayTutorialSystem>();
}

GameBackgroundSystem& SystemConfig::GameBackgroundSystem() const {
    return Get<velkit::GameBackgroundSystem>();
}

CameraSystem& SystemConfig::CameraSystem() const {
    return Get<velkit::CameraSystem>();
}

ComboSystem& SystemConfig::ComboSystem() const {
    return Get<velkit::ComboSystem>();
}

ICurrencySystem& SystemConfig::CurrencySystem() const {
    return Get<ICurrencySystem>();
}

IRewardSystem& SystemConfig::RewardSystem() const {
    return Get<IRewardSystem>();
}

RewardAnimationSystem& SystemConfig::RewardAnimationSystem() const {
    return Get<velkit::RewardAnimationSystem>();
}

IBoosterSystem& SystemConfig::BoostersSystem() const {
    return Get<IBoosterSystem>();
}

StreakSystem& SystemConfig::StreakSystem() const {
    return Get<velkit::StreakSystem>();
}

PreLevelPowerupsSystem& SystemConfig::PreLevelPowerupsSystem() const {
    return Get<velkit::PreLevelPowerupsSystem>();
}

GameMenuSystem& SystemConfig::GameMenuSystem() const {
    return Get<velkit::GameMenuSystem>();
}

IMetaSystem& SystemConfig::MetaSystem() const {
    return Get<IMetaSystem>();
}

IProfileSystem& SystemConfig::IProfileSystem() const {
    return Get<velkit::IProfileSystem>();
}

LiveOpsSystem& SystemConfig::LiveOpsSystem() const {
    return Get<velkit::LiveOpsSystem>();
}

IAPSystem& SystemConfig::IAPSystem() const {
    return Get<velkit::IAPSystem>();
}

IAPLifeCycle& SystemConfig::IAPLifeCycle() const {
    return Get<velkit::IAPLifeCycle>();
}

IAPOffersSystem& SystemConfig::IAPOffersSystem() const {
    return Get<velkit::IAPOffersSystem>();
}

FullScreenOffersFlowSystem& SystemConfig::FullScreenOffersFlowSystem() const {
    return Get<velkit::FullScreenOffersFlowSystem>();
}

IMarketSystem& SystemConfig::MarketSystem() const {
    return Get<IMarketSystem>();
}

IAdSystem& SystemConfig::AdSystem() const {
    return Get<IAdSystem>();
}

AnalyticsSystem& SystemConfig::AnalyticsSystem() const {
    return Get<velkit::AnalyticsSystem>();
}

UserJourneySystem& SystemConfig::UserJourneySystem() const {
    return Get<velkit::UserJourneySystem>();
}

NotificationSystem& SystemConfig::NotificationSystem() const {
    return Get<velkit::NotificationSystem>();
}

SupportSystem& SystemConfig::SupportSystem() const {
    return Get<velkit::SupportSystem>();
}

InAppReviewSystem& SystemConfig::InAppReviewSystem() const {
    return Get<velkit::InAppReviewSystem>();
}

} // namespace velkit

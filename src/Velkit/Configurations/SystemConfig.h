/*
 * Holds a registry of systems keyed by C++ type, whose accessors are generated from one macro
 * list. The list is expanded twice: outside the class to declare each type ahead, and inside it to
 * write an accessor that forwards to Get. Set stores a plain address under a type key, and Get
 * finds that address and casts it back. Around this store, PreInitialization, the two Initialize
 * overloads and Reload drive the systems in a fixed order, and two signals report the end of a
 * pass. Systems must be entered before any of these run and must stay alive as long as the
 * registry is used.
 */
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

/// Every system that the registry gives out: its accessor, and the type it is entered under. This one list declares
/// each type ahead and gives each its accessor, so the header stays free of the systems' own headers.
#define VELKIT_SYSTEMS(SYSTEM)                                                                                         \
    /* Kit core */                                                                                                     \
    SYSTEM(CRRunnerSystem, CRRunnerSystem)                                                                             \
    SYSTEM(ClockSystem, ClockSystem)                                                                                   \
    SYSTEM(PoolSystem, PoolSystem)                                                                                     \
    SYSTEM(RemoteConfigSystem, RemoteConfigSystem)                                                                     \
    SYSTEM(ForceUpdateSystem, ForceUpdateSystem)                                                                       \
    SYSTEM(StateSavingSystem, StateSavingSystem)                                                                       \
    SYSTEM(ApplicationReloaderSystem, ApplicationReloaderSystem)                                                       \
    /* Presentation */                                                                                                 \
    SYSTEM(UISystem, IUISystem)                                                                                        \
    SYSTEM(ThemeSystem, ThemeSystem)                                                                                   \
    SYSTEM(SeasonalThemeSystem, SeasonalThemeSystem)                                                                   \
    SYSTEM(LocalizationSystem, LocalizationSystem)                                                                     \
    SYSTEM(TypographyManager, ITypographyManager)                                                                      \
    SYSTEM(SoundSystem, SoundSystem)                                                                                   \
    SYSTEM(HapticSystem, HapticSystem)                                                                                 \
    SYSTEM(PopupSystem, PopupsQueueSystem)                                                                             \
    SYSTEM(WarningSystem, WarningSystem)                                                                               \
    SYSTEM(GameSettingsSystem, GameSettingsSystem)                                                                     \
    SYSTEM(GamePauseSystem, GamePauseSystem)                                                                           \
    /* The level loop */                                                                                               \
    SYSTEM(GameSystem, IGameSystem)                                                                                    \
    SYSTEM(GameStateSystem, GameStateSystem)                                                                           \
    SYSTEM(LevelSystem, ILevelSystem)                                                                                  \
    SYSTEM(GoalSystem, IGoalSystem)                                                                                    \
    SYSTEM(LevelFlowSystem, LevelFlowSystem)                                                                           \
    SYSTEM(LevelDifficultyIndicationSystem, LevelDifficultyIndicationSystem)                                           \
    SYSTEM(MechanicUnlockSystem, MechanicUnlockSystem)                                                                 \
    SYSTEM(LivesSystem, BaseLivesSystem)                                                                               \
    SYSTEM(LifeDeductionSystem, LifeDeductionSystem)                                                                   \
    SYSTEM(ReviveSystem, ReviveSystem)                                                                                 \
    SYSTEM(InGamePanelSystem, InGamePanelSystem)                                                                       \
    SYSTEM(GameplayTutorialSystem, GameplayTutorialSystem)                                                             \
    SYSTEM(GameBackgroundSystem, GameBackgroundSystem)                                                                 \
    SYSTEM(CameraSystem, CameraSystem)                                                                                 \
    SYSTEM(ComboSystem, ComboSystem)                                                                                   \
    /* Economy */                                                                                                      \
    SYSTEM(CurrencySystem, ICurrencySystem)                                                                            \
    SYSTEM(RewardSystem, IRewardSystem)                                                                                \
    SYSTEM(RewardAnimationSystem, RewardAnimationSystem)                                                               \
    SYSTEM(BoostersSystem, IBoosterSystem)                                                                             \
    SYSTEM(StreakSystem, StreakSystem)                                                                                 \
    SYSTEM(PreLevelPowerupsSystem, PreLevelPowerupsSystem)                                                             \
    /* Home */                                                                                                         \
    SYSTEM(GameMenuSystem, GameMenuSystem)                                                                             \
    SYSTEM(MetaSystem, IMetaSystem)                                                                                    \
    SYSTEM(IProfileSystem, IProfileSystem)                                                                             \
    SYSTEM(LiveOpsSystem, LiveOpsSystem)                                                                               \
    /* Shop and ads */                                                                                                 \
    SYSTEM(IAPSystem, IAPSystem)                                                                                       \
    SYSTEM(IAPLifeCycle, IAPLifeCycle)                                                                                 \
    SYSTEM(IAPOffersSystem, IAPOffersSystem)                                                                           \
    SYSTEM(FullScreenOffersFlowSystem, FullScreenOffersFlowSystem)                                                     \
    SYSTEM(MarketSystem, IMarketSystem)                                                                                \
    SYSTEM(AdSystem, IAdSystem)                                                                                        \
    /* Services */                                                                                                     \
    SYSTEM(AnalyticsSystem, AnalyticsSystem)                                                                           \
    SYSTEM(UserJourneySystem, UserJourneySystem)                                                                       \
    SYSTEM(NotificationSystem, NotificationSystem)                                                                     \
    SYSTEM(SupportSystem, SupportSystem)                                                                               \
    SYSTEM(InAppReviewSystem, InAppReviewSystem)

// These two are not entered through the list but are returned by accessors written out below. A
// declaration is enough here; a file that calls into either one needs its full header.
class ApplicationController;
class IMetaLevelSystem;

// Uses the second column only: SYSTEM(LevelSystem, ILevelSystem) becomes `class ILevelSystem;`. It
// expands inside this namespace, so a type from elsewhere, such as puzzle::GridSystem, cannot be
// listed and is fetched with Get<puzzle::GridSystem>() instead.
#define VELKIT_DECLARE_SYSTEM(Accessor, Type) class Type;
// A type may stand in the list twice, since a class can be declared again and again. Accessor
// names must differ, as two methods of one name without parameters do not compile.
VELKIT_SYSTEMS(VELKIT_DECLARE_SYSTEM)
#undef VELKIT_DECLARE_SYSTEM

/// The registry through which the systems reach each other; `Systems()` is the running game's.
/// It owns none of them. Its two lists and its initialise sequence are the only ordering between systems.
class SystemConfig : public Object, public IModuleCreator, public IPreInitializorCreator, public ISystemConfig {
public:
    /// Enters a system under `T`, its class or one of its interfaces, in place of any earlier one.
    template <class T> void Set(std::type_identity_t<T>& system) { _systems[typeid(T*)] = &system; }
    /// The system entered under `T`. Throws when there is none.
    template <class T> T& Get() const { return *static_cast<T*>(Find(typeid(T*))); }

    // Calls PreInitialize on each entry of GetPreInitializors, in list order. Neither Initialize
    // overload does this, so on launch it is a call of its own; Reload includes it.
    void PreInitialization();
    /// The first initialise pass, which also starts the developer-access check.
    void Initialize(velkit::ApplicationController& applicationController);
    // The sequence that launch and reload share. It neither sets the controller nor fires Started.
    // Because a reload runs it over live objects, a system's Initialize has to bear being called
    // again, as the currency system's does by dropping its subscribers and loading its balances
    // afresh.
    void Initialize();
    // Leaves the entries and the stored controller as they are, so references taken from the
    // registry still point to the same systems afterwards.
    void Reload() override;

    // Builds a new vector on every call, with pointers the caller must not delete. A system added
    // here must derive from IPreInitializor and be entered under the type the list asks for, or
    // the call throws.
    std::vector<IPreInitializor*> GetPreInitializors() const override;
    // Independent of the pre-initialise list: a system that needs both steps has to be named in
    // both, as StreakSystem and CameraSystem are, while GoalSystem is a module only.
    std::vector<IModule*> GetModules() const override;

    /// Fires at the end of every initialise pass, for the debug console.
    Signal<> Initialized;
    /// Fires once, after the first pass, for the developer-access check.
    Signal<> Started;

    // The controller given to the launch overload of Initialize, so it must not be asked for
    // before that call. The return type carries its namespace because the method takes over the
    // bare name within the class.
    velkit::ApplicationController& ApplicationController() const;

    /// The chosen home's level system, which the meta system holds.
    velkit::IMetaLevelSystem& MetaLevelSystem() const;

// SYSTEM(LevelSystem, ILevelSystem) becomes `velkit::ILevelSystem& LevelSystem() const`, which
// returns Get<velkit::ILevelSystem>(). The prefix is needed because many accessors bear the name
// of their own type and hide it inside the class.
#define VELKIT_SYSTEM_ACCESSOR(Accessor, Type)                                                                         \
    velkit::Type& Accessor() const { return Get<velkit::Type>(); }
    // The types are still only declared at this point. That is enough because Get works with T*
    // alone: both typeid of a pointer type and a cast from void* to it accept an incomplete class.
    VELKIT_SYSTEMS(VELKIT_SYSTEM_ACCESSOR)
#undef VELKIT_SYSTEM_ACCESSOR

private:
    // Kept out of the template, so that the lookup and its error message exist once for all types.
    // The result is never null, since Set takes a reference and a missing entry throws.
    void* Find(std::type_index type) const;

    // Each address is converted to T* before it loses its type, and Get casts it back to the same
    // T*. With several base classes, a system and its interface may lie at different addresses, so
    // an entry for ILevelSystem must never be read as LevelSystem. Entering one object under both
    // types makes two entries.
    std::unordered_map<std::type_index, void*> _systems;
    // Empty until the launch overload of Initialize fills it; a reload does not touch it.
    Ref<velkit::ApplicationController> _applicationController;
};

} // namespace velkit

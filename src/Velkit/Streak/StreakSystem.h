#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Powerups/PowerupTypes.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Streak/IStreakCarrier.h"
#include "Velkit/Streak/IStreakListener.h"
#include "Velkit/Streak/IStreakProgress.h"
#include "Velkit/Utility/ResourcesAsset.h"
#include "Velkit/Variables/DBVariable.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace puzzle {
class IArrowHandler;
}

namespace velkit {

class StreakCarrier;

/// One tier of the streak.
struct PowerupsData {
    int RequiredWins = 0;
    /// The carrier drops the first.
    std::vector<PowerupTypes> PowerUps;

    RECORD_FIELDS(RequiredWins, PowerUps);
};

/// assets/config/StreakSystem.json.
struct StreakSettings {
    /// The level from which the streak unlocks, counted from 1 as the map numbers them.
    int StreakUnlockLevel = 0;
    bool IsStreakEnabled = true;
    bool CanShowPreLevelBooster = false;
    /// The tiers, lowest first.
    std::vector<PowerupsData> StreakPowerUps;
    std::vector<int> ZapsCountByTier;
    /// The medal for no tier, and then one for each.
    std::vector<ResourcesSprite> StreakSprites;
    TextData ProgressInfoText;

    RECORD_FIELDS(StreakUnlockLevel, IsStreakEnabled, CanShowPreLevelBooster, StreakPowerUps, ZapsCountByTier,
                  StreakSprites, ProgressInfoText);
};

/// The record of the topic "Streak_System".
struct StreakData : BaseRemoteData {
    int StreakUnlockLevel = 0;
    /// Not read: the switch travels as `IsNewStreakEnabled`.
    bool IsStreakEnabled = false;
    bool IsNewStreakEnabled = false;
    std::vector<int> ZapsCountByTier;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, StreakUnlockLevel, IsStreakEnabled, IsNewStreakEnabled, ZapsCountByTier);
};

/// Counts wins in a row, and rewards them with zapped arrows at the next level's start.
class StreakSystem : public Object,
                     public IModule,
                     public IPreInitializor,
                     public IStreakProgress,
                     public IStreakCarrier,
                     public IAnalyticsContextProvider {
public:
    void PreInitialize() override;
    void Initialize() override;
    void LevelStart() override;
    void LevelFail() override { Reset(); }
    void RestartLevel() override { Reset(); }
    void LoadHomeView(LoadHomeContextType contextType) override;
    void UnloadLevel() override { DismissCarrier(); }

    bool IsUnlocked() const;
    bool IsOnUnlockingLevel() const;
    /// The tier that the player holds, or -1.
    int StreakTierIndex() const override { return _streakTierIndex; }
    int StreakTierAtRisk() const { return _streakTierIndex + 1; }
    int StreakCount() const { return _streakCount; }
    /// The count when the current level started.
    int LastStreakLevel() const { return _lastStreakCount; }
    /// The count has gone past the last tier's.
    bool IsWinningSpree() const { return _streakCount > MaxRequiredWins(); }
    bool ShowAnimation() const { return CachedStreakCount < _streakCount; }

    /// The live settings, for tools.
    StreakSettings& Settings() { return _settings; }
    const std::vector<PowerupsData>& StreakPowerUps() const { return _settings.StreakPowerUps; }
    const std::vector<int>& ZapsCountByTier() const { return _settings.ZapsCountByTier; }
    void SetZapsCount(std::size_t tier, int count) { _settings.ZapsCountByTier.at(tier) = count; }
    const ResourcesSprite& GetStreakSprite(int index) const { return _settings.StreakSprites.at(index); }
    StateSubscription<IStreakListener>& StreakSubscription() { return _streakSubscription; }

    void IncrementProgress() override;
    void ResetProgress() override { Reset(); }
    /// Leaves a locked streak as it is.
    void Reset();

    /// Steps of the level's start: `callback` runs once, when the work is over or at once.
    void TryShowPreLevelBoosters(Action callback);
    void ShowCarrier(Action callback);
    void DropPowerups(Action onComplete) override;
    void SetArrowsHandler(puzzle::IArrowHandler& arrowHandler);
    /// A step of the home page's queue.
    void PlayStreakMainMenuAnimation();

    bool Supports(AnalyticsEventId eventId) override;
    void Populate(AnalyticsEventId eventId, Json& data) override;

    /// The count that the home page last showed.
    int CachedStreakCount = 0;

private:
    int MaxRequiredWins() const { return StreakPowerUps().back().RequiredWins; }
    int LastTier() const { return static_cast<int>(StreakPowerUps().size()) - 1; }
    void OnConfigUpdate(const StreakData& data);
    void Store(int count, int tierIndex);
    void WarnOfLoss() const;
    void DismissCarrier();

    StreakSettings _settings = LoadConfig<StreakSettings>("StreakSystem");
    RemoteTopic<StreakData> _remoteData{"Streak_System"};
    DBInt _dbStreakCount{"StreakCount"};
    DBInt _dbStreakTierIndex{"StreakTierIndex"};
    int _streakCount = 0;
    int _streakTierIndex = -1;
    int _lastStreakCount = 0;

    Ref<StreakCarrier> _streakCarrier;
    Ref<puzzle::IArrowHandler> _arrowsHandler;
    StateSubscription<IStreakListener> _streakSubscription;
    Tween _preLevelPopupCall;
};

} // namespace velkit

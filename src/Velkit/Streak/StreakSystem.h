#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Streak/IStreakListener.h"
#include "Velkit/Streak/IStreakProgress.h"

namespace puzzle {
class IArrowHandler;
}

namespace velkit {

/// One tier of the streak.
struct PowerupsData {
    int RequiredWins = 0;
};

/// Counts wins in a row, and rewards them with zapped arrows at the next level's start.
class StreakSystem : public Object, public IModule, public IPreInitializor, public IStreakProgress {
public:
    void PreInitialize() override;

    bool IsUnlocked() const;
    /// The tier that the player holds, or -1.
    int StreakTierIndex() const;
    int StreakCount() const { return _streakCount; }
    /// The tiers, lowest first.
    const std::vector<PowerupsData>& StreakPowerUps() const { return _streakPowerUps; }
    StateSubscription<IStreakListener>& StreakSubscription() { return _streakSubscription; }

    void IncrementProgress() override;
    void ResetProgress() override;

    /// Steps of the level's start: `callback` runs once, when the work is over or at once.
    void TryShowPreLevelBoosters(Action callback);
    void ShowCarrier(Action callback);

    void SetArrowsHandler(puzzle::IArrowHandler& arrowHandler);

private:
    StateSubscription<IStreakListener> _streakSubscription;
    // TODO(Streak): read the tiers from the configuration.
    std::vector<PowerupsData> _streakPowerUps{{1}, {2}, {3}};
    int _streakCount = 0;
};

} // namespace velkit

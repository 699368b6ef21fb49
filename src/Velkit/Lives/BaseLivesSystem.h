#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/Kit.h"
#include "Velkit/Lives/LivesData.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"

#include <cstdint>
#include <functional>

namespace velkit {

struct TextData;

/// Lives gate play: a level costs one, which a win gives back, and they return with the clock, also while the game is
/// closed. The variants differ in just when a life is taken and given back.
class BaseLivesSystem : public Object, public IModule, public IPreInitializor, public IClock {
public:
    explicit BaseLivesSystem(const LivesRemoteData& settings);

    void PreInitialize() override;
    void Initialize() override;
    void Tick() override;
    /// Stops listening to the clock.
    void DestroyObject();

    int LivesCount() const { return _data.LivesCount; }
    int MaxLivesCount() const { return _data.MaxLivesCount; }
    int LivesOnRV() const { return _settings->LivesOnRv; }
    int RefillCost() const { return _settings->LivesRefillCost; }
    bool IsInfiniteLivesActive() const { return _data.IsInfiniteLivesActive || _settings->CanByPassLives; }
    bool IsFull() const { return LivesCount() >= MaxLivesCount() || _settings->CanByPassLives; }
    bool CanPlay() const { return LivesCount() > 0 || IsInfiniteLivesActive(); }
    bool CanReplayOnLevelFail() const { return CanPlay(); }
    bool CanDeductLife() const { return !IsInfiniteLivesActive(); }
    bool IsFirstRefillFree() const { return _data.IsFirstRefill && _settings->IsFirstRefillFree; }
    /// The time to the next life, or what is left of infinite lives, or "Full".
    TextData GetLivesTimeToShow() const;

    void AddLives(int lives);
    void DeductLives(int lives);
    /// Gives back the life that the level's start took, if it took one, to a player who backs out before playing.
    virtual void RefundLevelStart() = 0;
    /// Fills the lives, for coins unless it is the free first time. `onRefill` runs just before coins are taken;
    /// `onRefillLives` is told whether the lives were filled.
    void RefillLives(const Action& onRefill, const std::function<void(bool)>& onRefillLives);
    void GetLivesOnRV(int lives);
    /// Restarts the countdown to the next life, if the lives are full.
    void ResetLivesTime();
    void ForceResetLivesTime();

    /// Adds to any time that is left.
    void ActivateInfiniteLives(int durationSeconds);
    void ResetInfiniteLives();
    /// Comes with three lives, whatever the increase.
    void IncreaseMaxLives(int increaseInLives);
    void ResetMaxLives();

    /// The live settings, for tools.
    LivesRemoteData& Settings() { return *_settings; }

private:
    void Load();
    /// One life for reaching the next-life time, and one for each whole interval since. What is over carries on.
    void AwardLives(std::int64_t now);
    void SetLives(std::int64_t lives);
    std::int64_t ConfiguredIntervalSeconds() const { return std::int64_t{_settings->LivesResetIntervalMinutes} * 60; }

    RemoteTopic<LivesRemoteData> _settings{"Lives_Configs"};
    LivesData _data;
    /// The interval when the lives were loaded, by which missed lives are counted.
    std::int64_t _intervalSeconds = 1;
};

} // namespace velkit

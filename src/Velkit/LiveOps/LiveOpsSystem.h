#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/LiveOps/ILiveOpsProgress.h"
#include "Velkit/LiveOps/LiveOpsType.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PopupsQueue/PopupEntry.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Reloading/IReload.h"
#include "Velkit/Rewards/GameReward.h"

#include <deque>
#include <memory>
#include <vector>

namespace velkit {

class BaseLiveOpsSystem;

/// The registry of the live events: it passes on the game's life cycle, and collects their popups and rewards.
class LiveOpsSystem : public Object, public IModule, public IPreInitializor, public ILiveOpsProgress, public IReload {
public:
    using Events = std::vector<std::unique_ptr<BaseLiveOpsSystem>>;

    /// With the shipped events.
    LiveOpsSystem();
    ~LiveOpsSystem() override;

    /// By priority, once initialised.
    const Events& LiveOpsSystems() const { return _liveOps; }
    void SetLiveOpsSystems(Events events);
    /// Null when the game has no such event.
    BaseLiveOpsSystem* Find(LiveOpsType type) const;
    /// `Get<PiggyBankSystem>()`; an event's class names its `Type`.
    template <class T> T& Get() const { return dynamic_cast<T&>(Require(T::Type)); }

    void PreInitialize() override;
    void Initialize() override;
    void LoadHomeView(LoadHomeContextType context) override;
    void RestartLevel() override { ResetLiveOps(); }
    void Uninitialize() override;

    void IncrementProgress() override;
    void IncrementProgress(int progress) override;
    void UpdateProgressAtRisk(int progress) override;
    void ResetProgress() override { ResetLiveOps(); }
    bool CanShowLiveOpsProgressOnLevelComplete() override;
    int ProgressAtRisk(LiveOpsType type) const;

    std::deque<PopupEntry> GetPopups(LoadHomeContextType context);
    std::deque<Action> GetButtonsActionQueue(LoadHomeContextType context);
    /// One reward of each type, with the amounts summed.
    std::vector<GameReward> GetLiveOpsRewards(LoadHomeContextType context);
    std::vector<GameRewardState> GetProfileRewards();

    int BattlePassCheckPoint() const;
    float BattlePassBankFillPercentage() const;

private:
    BaseLiveOpsSystem& Require(LiveOpsType type) const;
    void ResetLiveOps();

    Events _liveOps;
};

} // namespace velkit

/*
 * Owns the live events and passes each game-wide call on to them in list order, while popups and
 * rewards are gathered back into one result. The list is filled at construction or replaced as a
 * whole, and `Initialize` sorts it, so later walks go by priority. Lookups by type go through
 * `Find`, which may give null, or through `Require`, which throws instead.
 */
#include "Velkit/LiveOps/LiveOpsSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"

namespace velkit {

LiveOpsSystem::LiveOpsSystem() {
    _liveOps.push_back(std::make_unique<PoolPartySystem>());
    _liveOps.push_back(std::make_unique<PiggyBankSystem>());
    _liveOps.push_back(std::make_unique<BattlePassSystem>());
}

LiveOpsSystem::~LiveOpsSystem() = default;

void LiveOpsSystem::SetLiveOpsSystems(Events events) {
    // Destroys the old events, and neither sorts nor initialises the new ones, so call this before
    // the life cycle starts and keep no reference to an old event.
    _liveOps = std::move(events);
}

BaseLiveOpsSystem* LiveOpsSystem::Find(LiveOpsType type) const {
    const auto found = std::ranges::find(_liveOps, type, &BaseLiveOpsSystem::LiveOpsType);
    return found == _liveOps.end() ? nullptr : found->get();
}

BaseLiveOpsSystem& LiveOpsSystem::Require(LiveOpsType type) const {
    BaseLiveOpsSystem* event = Find(type);
    if (!event) {
        throw InvalidOperationError(fmt::format("The game has no {} event", type));
    }
    return *event;
}

void LiveOpsSystem::PreInitialize() {
    for (const auto& event : _liveOps) {
        event->PreInitialize();
    }
}

void LiveOpsSystem::Initialize() {
    // Sorted before the loop so that events also initialise by priority. The sort is stable:
    // events of equal priority keep the order in which they were added.
    std::ranges::stable_sort(_liveOps, {}, &BaseLiveOpsSystem::Priority);
    for (const auto& event : _liveOps) {
        event->Initialize();
    }
    // Comes after the loop, so the profile rewards are collected from events that are already
    // initialised.
    Systems().IProfileSystem().InitializeLiveOpsDependentAssets(GetProfileRewards());
    Systems().ApplicationReloaderSystem().ReloadSubscription().Subscribe(*this);
}

void LiveOpsSystem::Uninitialize() {
    for (const auto& event : _liveOps) {
        event->Uninitialize();
    }
}

void LiveOpsSystem::LoadHomeView(LoadHomeContextType context) {
    // Other ways home keep the progress. `RestartLevel` and `ResetProgress` reset without this
    // test.
    if (context == LoadHomeContextType::HomeClicked || context == LoadHomeContextType::LevelFail) {
        ResetLiveOps();
    }
}

void LiveOpsSystem::ResetLiveOps() {
    for (const auto& event : _liveOps) {
        if (event->IsUnlocked()) {
            event->ResetEvent();
        }
    }
}

void LiveOpsSystem::IncrementProgress() {
    for (const auto& event : _liveOps) {
        // Both overloads reach every event, and an event may ignore one of them. The piggy bank
        // does nothing here and moves on the overload with an amount.
        event->UpdateEventProgress();
    }
}

void LiveOpsSystem::IncrementProgress(int progress) {
    for (const auto& event : _liveOps) {
        event->UpdateEventProgress(progress);
    }
}

void LiveOpsSystem::UpdateProgressAtRisk(int progress) {
    for (const auto& event : _liveOps) {
        event->UpdateProgressAtRisk(progress);
    }
}

int LiveOpsSystem::ProgressAtRisk(LiveOpsType type) const {
    const BaseLiveOpsSystem* event = Find(type);
    // An absent event counts as nothing at risk, whereas the battle pass getters below throw
    // without theirs.
    return event ? event->ProgressAtRisk() : 0;
}

bool LiveOpsSystem::CanShowLiveOpsProgressOnLevelComplete() {
    return std::ranges::any_of(_liveOps, &BaseLiveOpsSystem::CanShowProgressOnLevelComplete);
}

std::deque<PopupEntry> LiveOpsSystem::GetPopups(LoadHomeContextType context) {
    std::deque<PopupEntry> popups;
    for (const auto& event : _liveOps) {
        for (const Views view : event->GetPendingPopupView(context)) {
            const Action show = [owner = Ref<BaseLiveOpsSystem>(*event), view] { owner->ShowPopup(view); };
            // The view's numeric value is part of the entry, so reordering `Views` changes what
            // the queue receives.
            popups.push_back({show, view, static_cast<int>(view)});
        }
    }
    return popups;
}

std::deque<Action> LiveOpsSystem::GetButtonsActionQueue(LoadHomeContextType context) {
    return {[context] { HomePage().PlayButtonsCollectionAnimation(context); }};
}

std::vector<GameReward> LiveOpsSystem::GetLiveOpsRewards(LoadHomeContextType context) {
    std::vector<GameReward> merged;
    if (context == LoadHomeContextType::NavHomeClicked) {
        return merged;
    }
    for (const auto& event : _liveOps) {
        for (const GameReward& reward : event->GetRewards()) {
            const auto same = std::ranges::find(merged, reward.RewardType, &GameReward::RewardType);
            if (same == merged.end()) {
                merged.push_back(reward);
            } else {
                // Coins of 50 and 30 from two events become one reward of 80. The first reward
                // found keeps its place and its other fields.
                same->Amount += reward.Amount;
            }
        }
    }
    return merged;
}

std::vector<GameRewardState> LiveOpsSystem::GetProfileRewards() {
    std::vector<GameRewardState> states;
    for (const auto& event : _liveOps) {
        std::ranges::copy(event->GetProfileRewards(), std::back_inserter(states));
    }
    return states;
}

int LiveOpsSystem::BattlePassCheckPoint() const {
    return Get<BattlePassSystem>().CurrentTier();
}

float LiveOpsSystem::BattlePassBankFillPercentage() const {
    return Get<BattlePassSystem>().BankFillPercentage();
}

} // namespace velkit

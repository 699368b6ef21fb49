/*
 * Shows the rewards an event reports as owed, one cell for each, and grants them when the claim
 * button is tapped. `Show` fetches the list and fills the container, `InitializeButtons` wires the
 * tap that gives the rewards and closes, and `Hide` removes the cells and moves home's queue on. A
 * concrete screen supplies the event system, the source type and its own closing step.
 */
#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Rewards/RewardView.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace velkit {

struct BaseLiveOpsClaimRewardsViewConfigs {
    /// Seconds for which the claim button ignores taps.
    float ClaimButtonDisableDuration = 0.5f;
    RECORD_FIELDS(ClaimButtonDisableDuration);
};

struct BaseLiveOpsClaimRewardsViewRefs : BaseFullScreenViewRefs {
    BaseLiveOpsClaimRewardsViewConfigs ViewConfigs;
    Ref<ui::Button> ClaimButton;
    Ref<ui::Node> RewardsContainer;
    /// Makes one cell.
    Template<velkit::RewardView> RewardView;
};

/// The screen that hands out what an event owes the player.
template <std::derived_from<BaseLiveOpsClaimRewardsViewRefs> T>
class BaseLiveOpsClaimRewardsView : public BaseFullScreenView<T> {
public:
    void Show(const std::any& model = {}) override {
        BaseFullScreenView<T>::Show(model);
        // Kept until the tap, so what is given is the same list the cells were made from, not a
        // second query.
        _rewards = LiveOpsSystem().GetRewards();
        UpdateRewards();
        const Ref<ui::Button> claim = this->_viewRefs.ClaimButton;
        claim->SetInteractable(false);
        // Tied to the showing; the button is captured by value, so the call does not reach through
        // the view.
        tween::DelayedCall(this->WhileShown(), this->_viewRefs.ViewConfigs.ClaimButtonDisableDuration,
                           [claim] { claim->SetInteractable(true); });
    }

    void Hide() override {
        BaseFullScreenView<T>::Hide();
        // The list is emptied before the cells are destroyed, so the next `Show` starts with none.
        for (const Ref<RewardView>& cell : std::exchange(_RewardsList, {})) {
            cell->GetNode().Destroy();
        }
        OnCloseView();
        MoveHomeOn();
    }

protected:
    virtual BaseLiveOpsSystem& LiveOpsSystem() const = 0;
    virtual RewardSourceType SourceType() const = 0;
    virtual void OnCloseView() = 0;
    /// Moves home's queue on as the screen closes.
    virtual void MoveHomeOn() { Systems().PopupSystem().ExecutePopupsQueue(this->ViewType()); }

    virtual void UpdateRewards() {
        for (const GameReward& reward : _rewards) {
            RewardView& cell = this->_viewRefs.RewardView(*this->_viewRefs.RewardsContainer);
            // The cells use this context whatever `SourceType` returns; that one matters only when
            // the rewards are given.
            cell.Initialize(reward, RewardContext::BattlePass);
            _RewardsList.emplace_back(cell);
        }
    }

    void InitializeButtons() override {
        this->OnTap(this->_viewRefs.ClaimButton, [this] {
            Systems().RewardSystem().GiveRewards(_rewards, SourceType());
            this->Close();
        });
    }

    std::vector<Ref<RewardView>> _RewardsList;
    std::vector<GameReward> _rewards;
};

} // namespace velkit

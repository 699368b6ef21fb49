#pragma once

#include "Velkit/LiveOps/PoolParty/Look/PoolPartyUserAvatar.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/LiveOps/Views/BaseLiveOpsClaimRewardsView.h"

namespace velkit {

struct PoolPartyClaimRewardsViewRefs : BaseLiveOpsClaimRewardsViewRefs {
    Ref<PoolPartySystem> PoolPartyStateMachine;
    /// The player's face and share; it moves down when there is nobody to list below it.
    Ref<ui::Node> RewardTransform;
    Ref<PoolPartyUserAvatar> UserAvatar;
    Ref<AdaptiveText> RewardAmount;
    Ref<AdaptiveText> DescText;
    Ref<ui::Node> ProfilesParent;
};

/// Shows the winners, and hands the player their share of the prize.
class PoolPartyClaimRewardsView : public BaseLiveOpsClaimRewardsView<PoolPartyClaimRewardsViewRefs> {
public:
    void Show(const std::any& model) override;

private:
    BaseLiveOpsSystem& LiveOpsSystem() const override { return *_viewRefs.PoolPartyStateMachine; }
    RewardSourceType SourceType() const override { return RewardSourceType::pool_party; }
    void OnCloseView() override { LiveOpsSystem().RewardClaimed(); }
    /// Home's queue opens the prize itself or through the race, which hands over to it; opened from the race's
    /// button, it leaves the queue to whatever is out.
    void MoveHomeOn() override {
        Systems().PopupSystem().ViewClosed({Views::PoolPartyClaimRewardsView, Views::PoolPartyView});
    }
    void UpdateRewards() override;
    void UpdateProfileStickers(int count);

    std::vector<Ref<PoolPartyUserAvatar>> _faces;
};

} // namespace velkit

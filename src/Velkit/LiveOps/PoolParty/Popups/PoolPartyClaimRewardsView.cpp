/*
 * Fills the prize screen from the race's participant count and animates the player's share. The
 * count of other winners decides the layout: with none, the player's card moves down and the
 * description is hidden.
 */
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyClaimRewardsView.h"

namespace velkit {

void PoolPartyClaimRewardsView::Show(const std::any& model) {
    constexpr int MostFaces = 9;
    BaseLiveOpsClaimRewardsView::Show(model);
    const int others = std::max(_viewRefs.PoolPartyStateMachine->ParticipantsCount() - 1, 0);
    _viewRefs.RewardTransform->SetAnchoredY(others > 0 ? 0.0f : -200.0f);
    _viewRefs.DescText->SetActive(others > 0);
    _viewRefs.DescText->SetArgs({others});
    UpdateProfileStickers(std::min(others, MostFaces));
}

// The full share is set at once, then counted up again from 0 between 1.35 and 1.85 seconds. The
// pulse starts at 1.6, midway through the count, and ends at 2.3.
void PoolPartyClaimRewardsView::UpdateRewards() {
    const Ref<AdaptiveText> amount = _viewRefs.RewardAmount;
    const int share = _viewRefs.PoolPartyStateMachine->PerPlayerReward();
    const auto show = [amount](int coins) { amount->SetText(std::to_string(coins)); };
    show(share);
    amount->Scaled(1);
    tween::Sequence(WhileShown())
        .AppendInterval(1.35f + 0.25f)
        .Append(tween::Scale(amount, 1.5f, 0.2f).Ease(Ease::OutCubic))
        .Append(tween::Scale(amount, 0.7f, 0.3f).Ease(Ease::InCubic))
        .Append(tween::Scale(amount, 1.0f, 0.2f).Ease(Ease::Linear))
        .Insert(1.35f, tween::Int(WhileShown(), 0, share, 0.5f, show));
}

void PoolPartyClaimRewardsView::UpdateProfileStickers(int count) {
    constexpr int RowWidth = 700;
    // Emptying the list while destroying its faces keeps a repeated showing from piling up a
    // second row.
    for (const Ref<PoolPartyUserAvatar>& face : std::exchange(_faces, {})) {
        face->GetNode().Destroy();
    }
    SeedFacesByDay();
    for (int index = 0; index < count; ++index) {
        // A count of 0 skips the loop, so there is no division by zero. With 4 faces the spacing
        // is 175 and x runs -263, -88, 87, 262; a single face lands on 0.
        const int spacing = RowWidth / count;
        const int x = spacing / 2 - count * spacing / 2 + index * spacing;
        auto& face = PoolPartyUserAvatar::Create(*_viewRefs.ProfilesParent, {static_cast<float>(x), -45}, 128);
        face.UpdateSticker(RandomAvatar(), false);
        // Past the middle, later faces go ahead of earlier ones: with nine, index 8 ends up first,
        // then 7, 6 and 5.
        if (index > count / 2) {
            face.GetNode().SetAsFirstSibling();
        }
        _faces.emplace_back(face);
    }
    _viewRefs.UserAvatar->UpdateSticker(UserAvatar(), true);
}

} // namespace velkit

/*
 * Runs the row of rewards: each Show clears the last round, gathers the cells that have something
 * to give, lays them out and starts them in turn. The number of active cells selects the layout,
 * so the active list must be complete before Alignment is read. Initialize has to come first, as
 * it supplies the cells and the layouts.
 */
#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardContainerView.h"

#include <algorithm>

namespace velkit {

void LevelCompleteRewardContainerView::Initialize(const LevelCompleteRewardsViewConfigs& configs, Cells rewards,
                                                  bool isStarsLevelComplete) {
    _isStarsLevelComplete = isStarsLevelComplete;
    _animConfigs = configs.LevelCompleteRewardAnimDelayConfigs;
    _rewards = std::move(rewards);
    _activeRewards.clear();
    _rewardsScale.clear();
    for (const auto& alignment : configs.LevelCompleteRewardContainerAlignments) {
        // emplace keeps the first entry and reports false when the count is already there.
        if (!_rewardsScale.emplace(alignment.NoOfRewards, alignment).second) {
            throw ArgumentError(fmt::format("A row of {} rewards is laid out twice", alignment.NoOfRewards));
        }
    }
    for (const auto& reward : _rewards) {
        // Records each cell's resting scale and height, so it must run before an animation has
        // moved them.
        reward->Initialize();
    }
}

void LevelCompleteRewardContainerView::Show(float baseDelay) {
    Reset();
    UpdateView();
    MoveIn(baseDelay);
}

void LevelCompleteRewardContainerView::Reset() {
    // Cancelled before the cells are hidden, so that no start left from the last round plays on a
    // cleared cell.
    _starts.Reset();
    for (const auto& reward : std::exchange(_activeRewards, {})) {
        reward->GetNode().SetActive(false);
        reward->Reset();
    }
}

void LevelCompleteRewardContainerView::UpdateView() {
    for (const auto& reward : _rewards) {
        if (reward->IsRewardActive()) {
            _activeRewards.push_back(reward);
            reward->GetNode().SetActive(true);
        }
    }
    _row->AsRow({.Gap = Alignment().Spacing});
    _row->SetAnchoredX(Alignment().RewardContainerXPos);
}

void LevelCompleteRewardContainerView::MoveIn(float baseDelay) {
    float index = 0;
    for (const auto& reward : _activeRewards) {
        // With a baseDelay of 1, the cells start at 0.5, 1 and 1.5 seconds. The index is captured
        // by value, since the loop has moved on by then.
        tween::DelayedCall(_starts, (index + baseDelay) * 0.5f, [this, reward, index] {
            reward->PlayAnimation(_animConfigs, Alignment().EachRewardScaleMultiplier,
                                  _animConfigs.TextDelayReductionPerIndex * index, _isStarsLevelComplete);
        });
        ++index;
    }
}

bool LevelCompleteRewardContainerView::IsComingIn() const {
    // The pending starts count too: between two cells, the earlier may have arrived while the next
    // has not begun.
    return tween::IsTweening(_starts) || std::ranges::any_of(_activeRewards, &LevelCompleteRewardView::IsComingIn);
}

const LevelCompleteRewardContainerAlignment& LevelCompleteRewardContainerView::Alignment() const {
    // Throws when the configs have no layout for this count, and a row without active cells looks
    // up 0.
    return _rewardsScale.at(static_cast<int>(_activeRewards.size()));
}

Vec3 LevelCompleteRewardContainerView::GetRewardPosition(LevelCompleteRewardType rewardType) const {
    const auto cell = std::ranges::find(_activeRewards, rewardType, [](const auto& each) { return each->RewardType; });
    return cell == _activeRewards.end() ? Vec3(0) : (*cell)->GetNode().Position();
}

} // namespace velkit

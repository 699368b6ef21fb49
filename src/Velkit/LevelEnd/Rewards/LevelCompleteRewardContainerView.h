#pragma once

#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardView.h"

namespace velkit {

/// The row of rewards. It shows the cells that have something to give, one after the other.
class LevelCompleteRewardContainerView : public Component {
public:
    using Cells = std::vector<Ref<LevelCompleteRewardView>>;

    explicit LevelCompleteRewardContainerView(ui::Node& row) : _row(row) {}

    /// Throws when the configs lay one count out twice.
    void Initialize(const LevelCompleteRewardsViewConfigs& configs, Cells rewards, bool isStarsLevelComplete);
    /// The first cell starts after half of `baseDelay`, in seconds, and each next one half a second later.
    void Show(float baseDelay);
    void Reset();
    /// From `Show` until the last cell has arrived.
    bool IsComingIn() const;
    /// In the world; the zero vector when no such cell is shown.
    Vec3 GetRewardPosition(LevelCompleteRewardType rewardType) const;

private:
    void UpdateView();
    void MoveIn(float baseDelay);
    const LevelCompleteRewardContainerAlignment& Alignment() const;

    Ref<ui::Node> _row;
    Cells _rewards;
    Cells _activeRewards;
    std::map<int, LevelCompleteRewardContainerAlignment> _rewardsScale;
    LevelCompleteRewardAnimConfigs _animConfigs;
    bool _isStarsLevelComplete = false;
    /// Owns the cells' delayed starts.
    Scope _starts;
};

} // namespace velkit

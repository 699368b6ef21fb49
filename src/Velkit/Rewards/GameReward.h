#pragma once

#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"
#include "Velkit/Rewards/RewardType.h"

namespace velkit {

/// An amount of one thing that the player can be given.
struct GameReward {
    GameReward() = default;
    GameReward(velkit::RewardType rewardType, float amount, velkit::GameItemSource gameItemSource = {})
        : RewardType(rewardType), GameItemSource(gameItemSource), Amount(amount) {}

    velkit::RewardType RewardType = velkit::RewardType::None;
    velkit::GameItemSource GameItemSource = velkit::GameItemSource::LevelComplete;
    /// Truncated when granted. Minutes, for lives.
    float Amount = 0.0f;
    /// Which avatar, frame or badge.
    int ItemId = 0;

    bool operator==(const GameReward&) const = default;

    RECORD_FIELDS(RewardType, GameItemSource, Amount, ItemId);
};

/// A reward, and whether the player has it.
struct GameRewardState {
    velkit::GameReward GameReward;
    bool IsClaimed = false;
};

} // namespace velkit

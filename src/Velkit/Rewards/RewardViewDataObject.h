#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/Rewards/RewardAnimationConfigs.h"
#include "Velkit/Rewards/RewardContext.h"
#include "Velkit/Rewards/RewardType.h"
#include "Velkit/Utility/ValueRange.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// The picture for a range of amounts, both ends included.
struct RewardTier {
    ValueRangeInt RewardRange;
    Sprite Icon;

    RECORD_FIELDS(RewardRange, Icon);
};

struct ContextualRewardData {
    RewardContext Context = RewardContext::Default;
    std::vector<RewardTier> Tiers;

    RECORD_FIELDS(Context, Tiers);
};

/// How one kind of reward is named, pictured and flown. They are listed in assets/config/RewardSystem.json.
struct RewardViewDataObject {
    velkit::RewardType RewardType = velkit::RewardType::None;
    TextData Name;
    TextData Description;
    /// Also the picture of what flies.
    Sprite GlobalDefaultIcon;
    std::vector<ContextualRewardData> RewardDataByContext;
    velkit::RewardAnimationConfigs RewardAnimationConfigs;

    /// An amount that is in no tier takes the last. For a profile item, the amount is its id.
    Sprite GetRewardSprite(float amount, RewardContext context) const;

    RECORD_FIELDS(RewardType, Name, Description, GlobalDefaultIcon, RewardDataByContext, RewardAnimationConfigs);
};

} // namespace velkit

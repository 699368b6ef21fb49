/*
 * Picks a reward's icon by context first and then by amount, with the global icon standing in when
 * the context has no tiers.
 */
#include "Velkit/Rewards/RewardViewDataObject.h"

namespace velkit {

Sprite RewardViewDataObject::GetRewardSprite(float amount, RewardContext context) const {
    const auto data = std::ranges::find(RewardDataByContext, context, &ContextualRewardData::Context);
    if (data == RewardDataByContext.end() || data->Tiers.empty()) {
        return GlobalDefaultIcon;
    }
    // Tiers are tried in list order, so where two ranges overlap the earlier one wins.
    for (const RewardTier& tier : data->Tiers) {
        const ValueRangeInt& range = tier.RewardRange;
        if (static_cast<float>(range.MinValue) <= amount && amount <= static_cast<float>(range.MaxValue)) {
            return tier.Icon;
        }
    }
    return data->Tiers.back().Icon;
}

} // namespace velkit

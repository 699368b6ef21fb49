/*
 * Turns the change between the previous and the current progress into separate fillings of a bar,
 * clipped to each tier and then to each step of the bank. Points in a step count from that step's
 * own floor.
 */
#include "Velkit/LiveOps/BattlePass/Screen/ProgressReplay.h"

namespace velkit {

std::vector<ProgressStep> StepsSinceLastVisit(const BattlePassAccessSystem& access) {
    std::vector<ProgressStep> steps;
    // Adds the part of the way from `seen` to `now` that lies between `floor` and `ceiling`, if there is any.
    const auto add = [&](std::optional<int> tier, int floor, int ceiling, int seen, int now) {
        const int start = std::max(seen, floor);
        const int end = std::min(now, ceiling);
        if (start < end) {
            steps.push_back({tier, start - floor, end - floor, ceiling - floor});
        }
    };

    const std::vector<TierData>& tiers = access.CurrentSeasonTiersData();
    // Reads one entry more than there are tiers, as entry 0 is the floor of tier 1. With targets
    // 0, 10 and 30, going from 5 to 20 gives 5 to 10 of 10, then 0 to 10 of 20.
    for (int tier = 1; tier <= access.NumberOfTiers(); ++tier) {
        add(tier, tiers[tier - 1].Target, tiers[tier].Target, access.PreviousProgress(), access.CurrentProgress());
    }
    const int span = access.BankTarget();
    // A span of zero would never advance the floor, hence the check. With a span of 50, going from
    // 30 to 70 gives 30 to 50, then 0 to 20.
    for (int floor = 0; span > 0 && floor < access.CurrentBankProgress(); floor += span) {
        add(std::nullopt, floor, floor + span, access.PreviousBankProgress(), access.CurrentBankProgress());
    }
    return steps;
}

// Start and end are equal, so the result describes a bar at rest.
ProgressStep CurrentStep(const BattlePassAccessSystem& access) {
    if (access.IsBankActive()) {
        const int points = access.ProgressInBankStep(access.CurrentBankProgress());
        return {std::nullopt, points, points, access.BankTarget()};
    }
    const int points = access.CurrentTierProgress();
    return {access.CurrentTier(), points, points, access.CurrentTierTarget()};
}

} // namespace velkit

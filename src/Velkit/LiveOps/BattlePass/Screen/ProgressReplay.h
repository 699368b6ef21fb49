#pragma once

#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessSystem.h"

namespace velkit {

/// One filling of the header's bar.
struct ProgressStep {
    /// None for a step of the bank.
    std::optional<int> Tier;
    int Start = 0;
    int End = 0;
    int Target = 0;

    bool IsComplete() const { return End >= Target; }
    bool operator==(const ProgressStep&) const = default;
};

/// The points won since they were last seen, tier by tier and then step by step of the bank.
std::vector<ProgressStep> StepsSinceLastVisit(const BattlePassAccessSystem& access);
/// The bar as it stands now.
ProgressStep CurrentStep(const BattlePassAccessSystem& access);

} // namespace velkit

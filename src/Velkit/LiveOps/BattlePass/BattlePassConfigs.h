#pragma once

#include "Velkit/LiveOps/BaseLiveOpsConfigs.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalTierConfig.h"

#include <map>

namespace velkit {

struct BattlePassConfigs : BaseLiveOpsConfigs {
    /// The points in one step of the bank.
    int BankTarget = 0;
    /// The coins that each step adds.
    int BankIncreament = 0;
    /// Caps both the bank's coins and its points.
    int BankLimit = 0;
    int IncreaseInMaxLives = 0;

    /// A month's table is read when it is first needed.
    const BattlePassSeasonalTierConfig& SeasonalTierData(Month month) const {
        if (!_seasonalTierConfigs.contains(month)) {
            _seasonalTierConfigs.emplace(month, BattlePassSeasonalTierConfig::Load(month));
        }
        return _seasonalTierConfigs.at(month);
    }

    RECORD_FIELDS_WITH_BASE(BaseLiveOpsConfigs, BankTarget, BankIncreament, BankLimit, IncreaseInMaxLives);

private:
    mutable std::map<Month, BattlePassSeasonalTierConfig> _seasonalTierConfigs;
};

} // namespace velkit

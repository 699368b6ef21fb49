#pragma once

#include "Velkit/Kit.h"

#include <vector>

namespace velkit {

/// What a power-up's animation needs to know. Each kind of power-up has its own record.
struct BasePowerupProductionData {
    virtual ~BasePowerupProductionData() = default;

    Vec3 StartPosition{};
};

/// A zapped arrow has left the board, and burns these others.
struct AshArrowsProductionData : BasePowerupProductionData {
    std::vector<int> TargetAshArrows;
};

} // namespace velkit

#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Kit.h"

namespace velkit {

/// Asks the booster bar to fly some boosters to their button.
struct RewardViewData {
    velkit::BoosterType BoosterType = velkit::BoosterType::None;
    Vec3 StartPosition{};
    Action Callback;
    int Count = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Booster/BaseBooster.h"

#include <memory>

namespace velkit {

/// The booster of that type, with its animation.
std::unique_ptr<BaseBooster> MakeBooster(BoosterType type, const BoosterSettings& settings);

} // namespace velkit

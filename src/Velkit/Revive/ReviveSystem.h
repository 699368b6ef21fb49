#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Revive/ReviveType.h"

namespace velkit {

/// Offers to go on with a level that has been lost.
class ReviveSystem : public Object {
public:
    // TODO(ReviveSystem)
    void ShowRevive(ReviveType /*reviveType*/, std::function<void(ReviveType, ReviveSelection)> /*onSuccess*/) {}
    int GetReviveReward(ReviveSelection /*reviveSelection*/) const { return 0; }
};

} // namespace velkit

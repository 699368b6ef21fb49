#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Revive/ReviveType.h"

#include <functional>

namespace velkit {

/// Told that the player took the revive. It gives the reward, and sets the level going again.
using ReviveSuccessCallback = std::function<void(ReviveType, ReviveSelection)>;

/// Runs one offer of a revive: the screen, the banner, and the answer. The offer has no time limit.
class ReviveLevel : public Object {
public:
    void ShowRevive(ReviveType reviveType, ReviveSuccessCallback successCallback);

private:
    void ShowReviveView();
    void ReviveSuccessFull(ReviveSelection selection);

    ReviveType _reviveType = ReviveType::OutOfTime;
    ReviveSuccessCallback _successCallback;
};

} // namespace velkit

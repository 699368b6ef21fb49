/*
 * Carries what each booster view needs when the UI system is asked to show it.
 */
#pragma once

#include "Velkit/Booster/BaseBooster.h"

namespace velkit {

/// For `Views::BoosterExecutionView`.
struct BoostersExecutionViewData {
    velkit::BoosterType BoosterType = velkit::BoosterType::None;
    bool CanShowClose = false;
    Ref<IBoosterExecutionViewHandler> Handler;
};

/// For `Views::BoosterUnlock`.
struct BoosterUnlockViewData {
    Ref<BaseBooster> Booster;
    // The level's start waits on this, so it is the view's to run.
    Action Callback;
};

/// For `Views::BuyBoosterPopup`.
struct BuyBoosterPopupData {
    Ref<BaseBooster> ClickedBooster;
};

} // namespace velkit

#pragma once

#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/Rewards/RewardView.h"

namespace velkit {

/// A card that sells one reward.
class BasicSingleIAPView : public BaseIAPView {
public:
    Ref<velkit::RewardView> RewardView;

protected:
    void InitializeView() override;
};

/// Shows a reward as a card's configs want it. A main reward takes their picture, if they have one.
void ShowCardReward(RewardView& view, const GameReward& reward, const BaseIAPViewConfig& configs, bool isMain);

} // namespace velkit

/*
 * Draws the one reward of a single card, and offers the same drawing step to bundles, so that both
 * treat pictures and amounts alike.
 */
#include "Velkit/IAP/Cards/BasicSingleIAPView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Rewards/IRewardSystem.h"

namespace velkit {

void BasicSingleIAPView::InitializeView() {
    // An entry without rewards makes `at` throw here.
    ShowCardReward(*RewardView, Entry().Rewards.at(0), ViewConfigs(), true);
    UpdateTag();
}

void ShowCardReward(RewardView& view, const GameReward& reward, const BaseIAPViewConfig& configs, bool isMain) {
    view.Initialize(reward.Amount, reward.ItemId, Systems().RewardSystem().GetRewardData(reward.RewardType),
                    configs.HasRewardNameWithAmount, configs.HasPrefixWithBoosterAmount, false, RewardContext::Default);
    // Comes after Initialize, so that the configs' picture is the one that stays.
    if (isMain && configs.MainRewardObject) {
        view.Root().Icon->SetSprite(configs.MainRewardObject);
    }
    // An entitlement has no amount.
    view.Root().Amount->SetActive(reward.RewardType != RewardType::NoAds);
}

} // namespace velkit

/*
 * Keeps a stack of the screens that can play flights and hands each request to the one shown last.
 * Screens push themselves when shown and are taken out when hidden, and references that have gone
 * null are dropped whenever the top is looked up. A controller must be initialised before a
 * request reaches it.
 */
#include "Velkit/Rewards/RewardAnimationSystem.h"

#include "Velkit/Rewards/RewardAnimationController.h"

namespace velkit {

void RewardAnimationSystem::RewardAnimationControllerShown(RewardAnimationController& controller) {
    // Being shown twice in a row adds nothing. A controller lying deeper in the stack gets a
    // second entry on top, and hiding it removes both.
    if (Top() != &controller) {
        _controllers.emplace_back(controller);
    }
}

void RewardAnimationSystem::RewardAnimationControllerHidden(RewardAnimationController& controller) {
    std::erase(_controllers, Ref<RewardAnimationController>(controller));
}

void RewardAnimationSystem::PlayRewardsAnimation(const std::vector<GameReward>& rewards, Vec3 position) {
    if (RewardAnimationController* top = Top()) {
        top->PlayRewardsAnimation(rewards, position);
    }
}

void RewardAnimationSystem::PlayCurrencyAnimation(const RewardAnimationData& data) {
    PlayOnTop(data, [&](RewardAnimationController& top) { top.PlayCurrencyAnimation(data); });
}

void RewardAnimationSystem::PlayCurrencyAnimation(const RewardAnimationData& data,
                                                  const RewardAnimationConfigs& configs) {
    PlayOnTop(data, [&](RewardAnimationController& top) {
        // Goes straight to the coin flight, which is where the caller's own configs can be passed
        // in place of the default ones.
        top.CurrencyRewardAnimationController().PlayRewardAnimation(data, configs);
    });
}

void RewardAnimationSystem::PlayStarAnimation(const RewardAnimationData& data) {
    PlayOnTop(data, [&](RewardAnimationController& top) { top.PlayStarsAnimation(data); });
}

RewardAnimationController* RewardAnimationSystem::Top() {
    std::erase_if(_controllers, [](const auto& controller) { return !controller; });
    return _controllers.empty() ? nullptr : _controllers.back().Get();
}

void RewardAnimationSystem::PlayOnTop(const RewardAnimationData& data,
                                      const std::function<void(RewardAnimationController&)>& play) {
    // `play` is called before this returns, which is why the callers' lambdas may capture by
    // reference.
    if (RewardAnimationController* top = Top()) {
        play(*top);
    } else {
        // Without a screen the completion still runs, so a caller that waits for it can go on.
        Invoke(data.OnCompleteAnimationCallback);
    }
}

} // namespace velkit

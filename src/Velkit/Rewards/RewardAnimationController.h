#pragma once

#include "Velkit/Rewards/Flight/BoosterAnimationView.h"
#include "Velkit/Rewards/Flight/CurrencyAnimationController.h"
#include "Velkit/Rewards/Flight/StarsAnimationController.h"
#include "Velkit/Rewards/GameReward.h"

namespace velkit {

class CurrencyView;

/// What a screen's rewards fly to. Any of them may be null.
struct RewardAnimatorOptions {
    Ref<CurrencyView> Counter;
    /// When false the counter waits off screen, and slides in for a flight.
    bool IsCurrencyViewInView = true;
    /// The star counter's icon.
    Ref<Node> StarIcon;
    Ref<Node> BoosterTarget;
};

/// Plays the flights of one screen. The screen calls `Initialize` once, and tells the `RewardAnimationSystem`
/// when it is shown and hidden. The flights of coins and stars answer their length in seconds.
class RewardAnimationController : public Component {
public:
    explicit RewardAnimationController(const RewardAnimatorOptions& options) : _options(options) {}

    void Initialize();
    CurrencyAnimationController& CurrencyRewardAnimationController() const {
        return *_currencyRewardAnimationController;
    }
    /// For targets that are made after the layout.
    void SetStarIcon(Ref<Node> icon);
    void SetBoosterTarget(Ref<Node> target);

    /// Coins and stars at once, then the boosters.
    void PlayRewardsAnimation(const std::vector<GameReward>& rewards, Vec3 viewPosition);
    float PlayCurrencyAnimation(const RewardAnimationData& data);
    float PlayStarsAnimation(const RewardAnimationData& data);
    float PlayCustomCurrencyAnimation(const CurrencyAnimationData& data);

    void AnimateCurrencyViewInAndOut();
    void AnimateCurrencyView(Vec2 anchoredPosition, Ease ease);
    /// Takes the counter's present place as its place on screen, and parks it off screen.
    void SetDefaultPositions();

private:
    Vec3 WayLeftToSlide() const;

    RewardAnimatorOptions _options;
    Ref<CurrencyAnimationController> _currencyRewardAnimationController;
    Ref<StarsAnimationController> _starsRewardAnimationController;
    Ref<BoosterAnimationView> _powerUpAnimationView;
    Vec2 _inScreenPos{};
    Vec2 _outScreenPos{};
    Tween _slide;
    Tween _slideOut;
};

namespace widgets {

/// Add it to a view's root, after the counter. What flies is drawn over every view.
RewardAnimationController& RewardAnimator(Node& root, const RewardAnimatorOptions& options = {});

} // namespace widgets
} // namespace velkit

/*
 * Sets up the coin, star and booster flights of one screen and sorts a list of rewards among them.
 * When the coin counter is kept off screen, it also slides the counter in for a flight and out
 * again, and tells the coin flight how far the counter still has to go. Initialize creates the
 * three flights, and the play methods rely on it having run; the star icon and booster target can
 * be set before or after.
 */
#include "Velkit/Rewards/RewardAnimationController.h"

#include "Velkit/Currency/CurrencyView.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr int FlightSortingOrder = 50;
/// The boosters wait until the coins have landed.
constexpr float BoosterDelaySeconds = 1.6f;
constexpr float SlideSeconds = 0.3f;
constexpr float CounterStaySeconds = 2;
/// Clears the screen even on a tablet, where the content lies well inside its edges.
constexpr float SlideDistance = 1000;

// The same eight kinds as in `RewardView::IsABooster`; a booster missing here is not flown by
// `PlayRewardsAnimation`.
std::vector<RewardType> FlownItems() {
    using enum RewardType;
    return {Hint, Eraser, Wand, TimeFreeze, Punch, Magnet, ExtraTime, Rocket};
}

} // namespace

void RewardAnimationController::Initialize() {
    // The booster view is created last, so its presence shows that the whole setup has run.
    // Running it again would add second flights to the node.
    if (_powerUpAnimationView) {
        return;
    }
    const Ref<Node> coinIcon = _options.Counter ? &_options.Counter->Icon() : nullptr;
    _currencyRewardAnimationController = GetNode().Add<CurrencyAnimationController>(coinIcon);
    _currencyRewardAnimationController->Initialize();
    _starsRewardAnimationController = GetNode().Add<StarsAnimationController>(_options.StarIcon);
    _starsRewardAnimationController->Initialize();
    _powerUpAnimationView = GetNode().Add<BoosterAnimationView>(FlownItems(), _options.BoosterTarget);

    if (_options.Counter && !_options.IsCurrencyViewInView) {
        // The counter is parked before the offset is hooked up, because `WayLeftToSlide` needs the
        // on-screen place that is recorded here.
        SetDefaultPositions();
        _currencyRewardAnimationController->SetTargetOffset([this] { return WayLeftToSlide(); });
    }
}

void RewardAnimationController::SetStarIcon(Ref<Node> icon) {
    // Kept in the options as well, so an icon set before Initialize is picked up when the star
    // flight is created.
    _options.StarIcon = icon;
    if (_starsRewardAnimationController) {
        _starsRewardAnimationController->SetRewardTransform(icon);
    }
}

void RewardAnimationController::SetBoosterTarget(Ref<Node> target) {
    _options.BoosterTarget = target;
    if (_powerUpAnimationView) {
        _powerUpAnimationView->SetEndTransform(target);
    }
}

void RewardAnimationController::PlayRewardsAnimation(const std::vector<GameReward>& rewards, Vec3 viewPosition) {
    // Boosters are gathered and played in a single call after the loop, while each coin or star
    // entry starts its own flight. Kinds that belong to none of the three are passed over.
    MultipleRewardAnimationData boosters{{}, {SourceViewType::Market, viewPosition, BoosterDelaySeconds}};
    for (const GameReward& reward : rewards) {
        // The amount is cut to a whole number, as it is when granted: 2.9 flies as 2.
        const RewardAnimationData flight{.Count = TruncateToInt(reward.Amount), .StartPos = viewPosition};
        if (reward.RewardType == RewardType::Stars) {
            PlayStarsAnimation(flight);
        } else if (reward.RewardType == RewardType::Coin) {
            if (!_options.IsCurrencyViewInView) {
                // Slides the counter in first. With several coin entries, each call restarts its
                // stay.
                AnimateCurrencyViewInAndOut();
            }
            PlayCurrencyAnimation(flight);
        } else if (_powerUpAnimationView->ContainsReward(reward.RewardType)) {
            boosters.Rewards.push_back(reward.RewardType);
        }
    }
    if (!boosters.Rewards.empty()) {
        _powerUpAnimationView->PlayBoostersAnimation(boosters);
    }
}

float RewardAnimationController::PlayCurrencyAnimation(const RewardAnimationData& data) {
    if (_options.Counter) {
        // A counter that was only just shown has no place in its row yet.
        _options.Counter->Root().UpdateLayout();
    }
    return _currencyRewardAnimationController->PlayRewardAnimation(data);
}

float RewardAnimationController::PlayStarsAnimation(const RewardAnimationData& data) {
    return _starsRewardAnimationController->PlayRewardAnimation(data);
}

float RewardAnimationController::PlayCustomCurrencyAnimation(const CurrencyAnimationData& data) {
    return _currencyRewardAnimationController->PlayCustomCurrencyAnimation(data);
}

void RewardAnimationController::AnimateCurrencyViewInAndOut() {
    AnimateCurrencyView(_inScreenPos, Ease::OutBack);
    // Drops the slide-out still waiting from an earlier call. With calls at 0 and 1.5 seconds the
    // counter leaves at 3.5, not at 2 in the middle of the second flight.
    _slideOut.Kill();
    _slideOut =
        tween::DelayedCall(*this, CounterStaySeconds, [this] { AnimateCurrencyView(_outScreenPos, Ease::InBack); });
}

void RewardAnimationController::AnimateCurrencyView(Vec2 anchoredPosition, Ease ease) {
    if (_options.Counter) {
        // Only one slide may move the counter at a time; an unfinished one would pull it towards
        // the other end.
        _slide.Kill();
        _slide = tween::AnchoredMove(_options.Counter->Root(), anchoredPosition, SlideSeconds).Ease(ease).Unscaled();
    }
}

void RewardAnimationController::SetDefaultPositions() {
    ui::Node& counter = _options.Counter->Root();
    // The layout must be settled before the place is read. Call this only while the counter stands
    // in its proper place, since a parked counter would have its parked place recorded as the one
    // on screen.
    counter.UpdateLayout();
    _inScreenPos = counter.AnchoredPosition();
    _outScreenPos = _inScreenPos - Vec2(SlideDistance, 0);
    counter.SetAnchoredPosition(_outScreenPos);
}

Vec3 RewardAnimationController::WayLeftToSlide() const {
    const ui::Node& counter = _options.Counter->Root();
    // Canvas units turned into world units by the parent's scale. A parked counter under a scale
    // of 0.5 has 1000 * 0.5 = 500 to go, and one that has arrived has 0.
    return Vec3(_inScreenPos - counter.AnchoredPosition(), 0) * counter.Parent()->WorldScale();
}

RewardAnimationController& widgets::RewardAnimator(Node& root, const RewardAnimatorOptions& options) {
    ui::Node& layer = ui::Box(root, "RewardAnimator").Stretch();
    layer.SetSortingOrder(FlightSortingOrder);
    return layer.Add<RewardAnimationController>(options);
}

} // namespace velkit

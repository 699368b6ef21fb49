/*
 * Flies coins to a target and lets each one deliver its share of the amount on landing. Both
 * public ways of playing choose a world target and a landing action, then hand them to `Fly`,
 * which splits the amount, staggers the coins and answers through `Finish`. Coins are obtained
 * with `Take` and given back with `Return` once they have landed.
 */
#include "Velkit/Rewards/Flight/CurrencyAnimationController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/Utility/Geometry.h"

namespace velkit {
namespace {

/// A curved flight's duration is given for this many units.
constexpr float CurveReferenceDistance = 10000;

/// Dips away from the start and comes up under the target.
std::vector<Vec3> CurveBetween(Vec3 from, Vec3 to) {
    constexpr int Steps = 20;
    const Vec3 first = from + Vec3(120, -150, 0);
    const Vec3 second = to + Vec3(20, -50, 0);
    std::vector<Vec3> points;
    // The bound is inclusive, so there are 21 points, and the path begins exactly at `from` and
    // ends exactly at `to`.
    for (int step = 0; step <= Steps; ++step) {
        const float t = static_cast<float>(step) / Steps;
        points.push_back(BezierCurves::CalculateCubicBezierPoint(t, from, first, second, to));
    }
    return points;
}

} // namespace

float CurrencyAnimationController::PlayRewardAnimation(const RewardAnimationData& data) {
    return PlayRewardAnimation(data, _rewardAnimationConfigs);
}

float CurrencyAnimationController::PlayRewardAnimation(const RewardAnimationData& data,
                                                       const RewardAnimationConfigs& configs) {
    const Ref<CurrencyView> counter = Systems().CurrencySystem().CurrencyViewOnTop(CurrencyType::Coin);
    // A screen with no counter of its own borrows the one on top.
    Ref<Node> icon = _rewardTransform;
    if (!icon && counter) {
        icon = counter->Icon();
    }
    // The offset is asked for once, at the start, so all coins of this flight share one target.
    // With no icon at all, the world origin stands in for its position.
    const Vec3 target = (icon ? icon->Position() : Vec3()) + (_targetOffset ? _targetOffset() : Vec3());

    Systems().SoundSystem().PlayMultiSoundEffect(SoundType::CoinsAnimation);
    // The landing runs after this method has returned, so it captures copies of its locals. The
    // counter grows by one share per coin rather than all at once.
    return Fly(data, configs, target, [=, this](int share) {
        Pulse(icon, configs);
        Splash(target);
        if (counter) {
            counter->UpdateCurrency(share);
        }
    });
}

float CurrencyAnimationController::PlayCustomCurrencyAnimation(const CurrencyAnimationData& data) {
    // `RewardContainerTransform` must be set, as it is used without a check; only the splash has a
    // fallback.
    const Vec3 target = data.RewardContainerTransform->Position();
    const RewardAnimationData flight{.Count = data.Amount, .StartPos = data.StartPosition};
    return Fly(flight, _rewardAnimationConfigs, target, [=, this](int /*share*/) {
        Pulse(data.RewardTransform, _rewardAnimationConfigs);
        if (data.SplashParticle) {
            data.SplashParticle->Play();
        } else {
            Splash(target);
        }
    });
}

float CurrencyAnimationController::Fly(const RewardAnimationData& data, const RewardAnimationConfigs& configs,
                                       Vec3 worldTarget, Landing land) {
    // For 50 coins and a `MaxCoins` of 12, 12 coins fly and `each` is 49 / 12 + 1 = 5, which is 50
    // / 12 rounded up. A zero or negative amount gives a `count` of 0, and the test on the next
    // line then avoids dividing by it.
    const int count = std::max(std::min(data.Count, data.MaxCoins), 0);
    const int each = count > 0 ? (data.Count - 1) / count + 1 : 0;
    const std::vector<int> shares = Shares(data.Count, count, each);
    const Vec3 target = OnLayer(worldTarget);

    float delay = 0;
    for (const int share : shares) {
        RewardAnimationObject& coin = Take(data.StartPos);
        // The share is delivered before the coin goes back, since a returned coin may be taken for
        // another flight.
        const auto onLanded = Bind(*this, [this, &coin, land, share] {
            land(share);
            Return(coin);
        });
        if (data.IsBunchAnimation) {
            coin.PlayAnimation(target, configs, delay, onLanded);
        } else {
            // Keeps the speed alike for near and far starts: with a configured duration of 5, a
            // coin 1000 units away takes 5 * 1000 / 10000 = 0.5 seconds. The straight distance is
            // used, not the length of the curve.
            const float distance = glm::distance(coin.LocalPosition(), target);
            const float duration = configs.RewardMoveAnimationDuration * distance / CurveReferenceDistance;
            coin.PlayRewardSequence(CurveBetween(coin.LocalPosition(), target), duration, delay, onLanded);
        }
        delay += configs.RewardMoveInBetweenDelay;
    }
    const float duration =
        data.IsBunchAnimation ? configs.RewardMoveBunchAnimationDuration : configs.RewardMoveAnimationDuration;
    return Finish(duration, shares.size(), configs, data.OnCompleteAnimationCallback);
}

void CurrencyAnimationController::Splash(Vec3 worldPosition) {
    if (!_splashParticle) {
        _splashParticle = AddRewardSplash(GetNode());
    }
    // Takes a world position and converts it here, so callers must not pass a point already
    // converted with `OnLayer`. One particle system is moved from landing to landing.
    _splashParticle->GetNode().SetLocalPosition(OnLayer(worldPosition));
    _splashParticle->Play();
}

} // namespace velkit

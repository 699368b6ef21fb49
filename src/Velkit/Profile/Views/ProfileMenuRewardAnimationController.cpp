/*
 * Plays the flight of won assets into a target node. AnimateRewardItems gives each reward its own
 * item and timeline and joins these into one sequence, with PlanArc choosing the points each item
 * passes. Several rewards first scatter, rest and then fly one after another, while a single one
 * swells and flies at once. Each landing fades the item out and bounces the target. Clear undoes
 * what an interrupted run leaves on the target and in the container.
 */
#include "Velkit/Profile/Views/ProfileMenuRewardAnimationController.h"

#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

// The container lies halfway between the start and the button.
const Vec3 Start{280, -560, 0};
// The container itself is placed at Start, so an offset of -Start inside it cancels that and lands
// on the origin of the container's parent.
const Vec3 Goal = -Start;

// Slightly longer than the target's bounce, which takes 2 * 0.75 * 0.15 = 0.225 seconds, so one
// landing's bounce is over before the next begins.
constexpr float StaggerSeconds = 0.23f;
constexpr float ScatterSeconds = 0.2f;
constexpr float RestSeconds = 0.1f;
constexpr float BoopScale = 1.25f;
constexpr float ScatterDistance = 150;
constexpr float ArcHeight = 100;
constexpr float Jitter = 2;

struct Arc {
    Vec3 Scatter;
    Vec3 Middle;
};

// Start and Goal cancel out, so the middle is (0, 100, 0) before any bulge. A single item does not
// scatter, and its arc peaks 50 to 150 higher.
Arc PlanArc(int index, bool isOneOfSeveral) {
    const Vec3 middle = (Start + Goal) * 0.5f + axis::Up * ArcHeight;
    const float bulge = Rng().Range(50.0f, 150.0f);
    if (!isOneOfSeveral) {
        return {Start, middle + axis::Up * bulge};
    }
    const Vec3 directions[] = {-axis::Right, axis::Up, axis::Right, -axis::Up};
    // Items go left, up, right and down in turn, and each fifth one takes a random direction at
    // half the distance. Index 4 must be caught here, as the array below has only four entries.
    if (index % 5 == 4) {
        return {Start + Vec3(Normalized(Rng().InsideUnitCircle()), 0) * (ScatterDistance / 2), middle * Jitter};
    }
    const Vec3 direction = directions[index % 5];
    // With index 0 and a bulge of 100, the item scatters to (130, -560, 0) and passes through
    // (-200, 200, 0).
    return {Start + direction * ScatterDistance, (middle + direction * bulge) * Jitter};
}

} // namespace

ProfileMenuRewardAnimationController& ProfileMenuRewardAnimationController::Create(Node& parent, ui::Node& target) {
    auto& container = ui::Box(parent).Named("Flights").At(Start.x, Start.y);
    container.SetSortingOrder(1);
    auto& controller = container.Add<ProfileMenuRewardAnimationController>();
    controller._target = target;
    return controller;
}

tween::Sequence
ProfileMenuRewardAnimationController::AnimateRewardItems(const std::vector<ProfileAssetReward>& rewards) {
    const tween::Sequence arcs(*this);
    for (int i = 0; i < std::ssize(rewards); ++i) {
        // Joined rather than appended, because each item's timeline already holds its own delay.
        arcs.Join(AnimateItem(rewards[i], i, rewards.size() > 1));
    }
    return arcs;
}

void ProfileMenuRewardAnimationController::Clear() {
    // The bounce is stopped before the scale is reset, or it would go on changing it. Destroying
    // the children then removes items caught in mid-flight.
    tween::Kill(*_target);
    _target->SetLocalScale(1);
    GetNode().DestroyChildren();
}

tween::Sequence ProfileMenuRewardAnimationController::AnimateItem(const ProfileAssetReward& reward, int index,
                                                                  bool isOneOfSeveral) {
    auto& item = ui::Box(GetNode()).Size(280).At(Start.x, Start.y);
    widgets::Glow(item, 520);
    widgets::Picture(item, reward.Visual.Sprite, 280).SetTint(reward.Visual.Color);
    widgets::Sparkles(item, 400);

    const Arc arc = PlanArc(index, isOneOfSeveral);
    const float appear = StaggerSeconds * static_cast<float>(index);
    // For index 2 of several: it appears at 0.46, has scattered by 0.66, rests until 0.76, swells
    // until 0.91 and lands at 1.66 seconds.
    const float takeOff = appear + BoopSeconds + (isOneOfSeveral ? ScatterSeconds + RestSeconds : 0);
    const float landing = takeOff + FlightSeconds;
    const float vanishSeconds = FlightSeconds * 0.3f;
    const float bounceSeconds = FlightSeconds * BoopSeconds;

    return tween::Sequence(*this)
        .Insert(appear, tween::LocalMove(item, arc.Scatter, ScatterSeconds).Ease(Ease::InSine))
        .Insert(takeOff - BoopSeconds, tween::Scale(item, BoopScale, BoopSeconds).Ease(Ease::InOutSine))
        .Insert(takeOff,
                tween::LocalPath(item, {arc.Middle, Goal}, FlightSeconds, PathType::CatmullRom).Ease(Ease::InOutSine))
        .Insert(takeOff, tween::LocalRotate(item, {0, 0, 20}, FlightSeconds * 0.3f).Ease(Ease::OutSine))
        .Insert(takeOff, tween::Scale(item, 0.9f, FlightSeconds * 0.6f).Ease(Ease::InOutSine))
        .Insert(takeOff + FlightSeconds * 0.6f, tween::Scale(item, 0.2f, FlightSeconds * 0.4f).Ease(Ease::InSine))
        .Insert(landing, tween::Scale(item, 0.0f, vanishSeconds).Ease(Ease::OutSine))
        .Insert(landing, tween::Fade(item.Group(), 0, vanishSeconds).Ease(Ease::OutSine))
        .Insert(landing, tween::Scale(_target, BoopScale, bounceSeconds).Ease(Ease::InOutSine))
        .Insert(landing + bounceSeconds, tween::Scale(_target, 1.0f, bounceSeconds).Ease(Ease::InSine));
}

} // namespace velkit

/*
 * Swings a glove at a point and throws off bursts as it lands. Showing the node plays its single
 * animation; the event at 0.47 seconds raises the bursts and completes the use, and the one at
 * 0.85 hides the node. The colours and the callback wait in members until the blow.
 */
#include "Velkit/Booster/Kinds/PunchProductionObject.h"

#include "Velkit/Particles/BoardEffects.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

/// The size multiplier at which the glove is drawn at its own size, three cells wide.
constexpr float FullSizeMultiplier = 42;

} // namespace

void PunchProductionObject::OnCreate() {
    _punch = GetNode().AddChild("Punch");
    _punch->SetActive(false);
    Node& glove = BoardEffects::AddPicture(*_punch, "common/booster_punch", 3, {0.65f, 0.85f}).GetNode();
    auto& events = _punch->Add<AnimationEvents>();
    events.Initialize(*this);

    // Offsets are from the impact point, where the parent node stands. The glove draws back to
    // (-2, -4) and reaches (0, 0) at 0.47 seconds, so the first event below must keep the same
    // time as that keyframe.
    const Keyframes swing{{0, {-1, -2}}, {0.35f, {-2, -4}}, {0.47f, {0, 0}, Ease::InCubic}, {0.85f, {-1, -2}}};
    _punch->Add<Animator>().AddState("Punch",
                                     Clip()
                                         .Move(glove, swing)
                                         .Scale(glove, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.65f, 1}, {0.85f, 0}})
                                         .Event(0.47f, [&events] { events.OnAnimationAboutToComplete(); })
                                         .Event(0.85f, [&events] { events.OnAnimationComplete(); }));
}

void PunchProductionObject::PlayBoosterProduction(const PunchApplicationData& data, Action onComplete) {
    _color = data.Color;
    _onComplete = std::move(onComplete);
    // Off and on again, so that the swing starts from the beginning even if the last one has not
    // finished.
    _punch->SetActive(false);
    // A multiplier of 21 halves the glove to one and a half cells; the bursts read this scale back
    // and shrink with it.
    _punch->SetLocalScale(data.BoosterSizeMultiplier / FullSizeMultiplier);
    _punch->SetPosition(data.ImpactPosition);
    _punch->SetActive(true);
}

void PunchProductionObject::OnAnimationAboutToComplete() {
    const float scale = _punch->LocalScale().x;
    BoardEffects::Burst(_punch->Position(), scale * 1.5f, {_color.BaseColor, _color.StripeColor});
    BoardEffects::Burst(_punch->Position(), scale, BoardEffects::Gold);
    InvokeOnce(_onComplete);
}

} // namespace velkit

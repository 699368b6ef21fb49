/*
 * Builds the burst ahead of time and keeps it hidden, then lets a tween sequence show it at the
 * moment the counter lands.
 */
#include "Velkit/LiveOps/PoolParty/Look/Stamp.h"

#include "engine/particles/ParticleSystem.h"

namespace velkit {

ui::Node& widgets::StampBurst(Node& parent) {
    auto& burst = ui::Box(parent, "Burst").At(0, 0).Hidden();
    // Both systems hang from one box, so activating that box sets off the glow and the stars
    // together.
    burst.AddChild("Glow").Add<ParticleSystem>(ParticleEffect{.Picture = "particles/glow",
                                                              .Burst = 1,
                                                              .Lifetime = 0.5f,
                                                              .Size = 520,
                                                              .Colors = {Color::Hex(0xFFE48A)},
                                                              .SizeOverLife = {0.5f, 1},
                                                              .ColorOverLife = Gradient::FadeOut()});
    burst.AddChild("Splash").Add<ParticleSystem>(ParticleEffect{.Picture = "particles/star",
                                                                .Burst = 14,
                                                                .Lifetime = {0.4f, 0.7f},
                                                                .Speed = {400, 800},
                                                                .Size = {28, 52},
                                                                .Colors = {Color::Hex(0xFFCB45), Color::Hex(0x6FD3F7)},
                                                                .Drag = 0.9f,
                                                                .SizeOverLife = {1, 1, 0}});
    return burst;
}

void PlayStampEffect(const Object& owner, Node& counter, Node& burst, StampTiming timing) {
    tween::Sequence(owner)
        .AppendInterval(timing.Delay)
        .Append(tween::Scale(counter, 1.4f, timing.Punch).Ease(Ease::OutCubic))
        .AppendInterval(timing.Hold)
        .Append(tween::Scale(counter, 0.7f, 0.2f).Ease(Ease::InCubic))
        .AppendCallback([burst = Ref<Node>(burst)] { burst->SetActive(true); })
        .Append(tween::Scale(counter, 1.2f, 0.15f).Ease(Ease::Linear))
        .Append(tween::Scale(counter, 1.0f, 0.1f).Ease(Ease::Linear));
}

} // namespace velkit

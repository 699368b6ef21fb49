/*
 * Wraps the engine's tweens, clips and particles with the timings, shapes and colours used on the
 * pass's screen. Boop and After tie their work to an owner, for which the views pass a Scope they
 * can reset. Padlock, StarBurst and Confetti each add a node under the given parent and return the
 * component that plays on it. Neither particle effect starts by itself, as PlayOnEnable is off.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"

#include "Velkit/UI/Widgets/Pictures.h"
#include "Velkit/UI/Widgets/Style.h"

namespace velkit::battlepass {

// Each direction takes half the time: with 1.05 and 0.35 the node grows for 0.175 s and returns
// for 0.175 s, slightly overshooting through OutBack. It ends at scale 1 whatever scale the node
// had before.
tween::Sequence Boop(const Object& owner, Node& node, float scale, float seconds) {
    return tween::Sequence(owner)
        .Append(tween::Scale(node, scale, seconds / 2).Ease(Ease::OutCubic))
        .Append(tween::Scale(node, 1, seconds / 2).Ease(Ease::OutBack, 1.3f))
        .Unscaled();
}

void After(const Object& owner, float seconds, Action callback) {
    // A wait below zero is raised to zero, so callers may pass a computed delay as it is.
    tween::DelayedCall(owner, std::max(seconds, 0.0f), std::move(callback)).Unscaled(false);
}

Animator& Padlock(Node& parent, float size, Vec2 position) {
    auto& lock = ui::Box(parent, "Lock").Size(size).At(Anchor::Center, position);
    auto& picture = widgets::Picture(lock, "battlepass/padlock", size);
    // The pairs are times and angles: the swings shrink from 16 to -14 to 8, and the picture is
    // upright again after 0.38 s.
    const Clip wobble = Clip().Rotate(picture, {{0, 0}, {0.08f, 16}, {0.18f, -14}, {0.28f, 8}, {0.38f, 0}});
    // Starts from a copy of the wobble, so the lock shakes while it swells to 1.35 and then
    // shrinks to nothing at 0.6 s.
    const Clip unlock = Clip(wobble).Scale(picture, {{0, 1}, {0.35f, 1.35f}, {0.6f, 0, Ease::InBack}});
    // Wobble returns to Idle by itself. Unlock names no next state, and its clip ends at scale 0.
    return lock.Add<Animator>()
        .AddState("Idle")
        .AddState("Wobble", wobble, {.Then = "Idle"})
        .AddState("Unlock", unlock);
}

ParticleSystem& StarBurst(Node& parent) {
    return ui::Box(parent, "Burst")
        .At(0, 0)
        .Add<ParticleSystem>(ParticleEffect{.Picture = "particles/star",
                                            .PlayOnEnable = false,
                                            .Duration = 0,
                                            .Burst = 12,
                                            .StartRadius = 50,
                                            .Lifetime = {0.4f, 0.6f},
                                            .Speed = {400, 750},
                                            .Size = {36, 64},
                                            .Colors = {Color::Hex(0xFFE48A), colors::White},
                                            .FollowNode = true,
                                            .Drag = 4,
                                            .Spin = {-200, 200},
                                            .SizeOverLife = {1, 1, 0}});
}

ParticleSystem& Confetti(Node& parent) {
    return ui::Box(parent, "Confetti")
        .At(Anchor::Top)
        .Add<ParticleSystem>(ParticleEffect{.Picture = "particles/confetti",
                                            .PlayOnEnable = false,
                                            .Duration = 0.8f,
                                            .PerSecond = 160,
                                            .StartArea = {1440, 0},
                                            .Direction = -90,
                                            .Spread = 50,
                                            .Lifetime = {2.2f, 3},
                                            .Speed = {300, 1300},
                                            .Size = {32, 56},
                                            .Rotation = {0, 360},
                                            .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFF7A85), Color::Hex(0x4FD675),
                                                       Color::Hex(0xB084FF), colors::White},
                                            .Gravity = {0, -900},
                                            .Drag = 0.8f,
                                            .Spin = {-240, 240},
                                            .Flutter = {1, 3},
                                            .SizeOverLife = {1, 1, 1, 1, 0}});
}

} // namespace velkit::battlepass

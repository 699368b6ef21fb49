/*
 * Builds the backdrops and particle effects of a win. The confetti comes from one shared recipe,
 * which the cannons turn into single bursts and the shower into a steady stream. It starts by
 * itself, whereas the star burst waits for a `Play` from its caller, such as a landing star.
 */
#include "Velkit/LevelEnd/Festive.h"

#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

// The common look and fall of a piece of paper. It sets neither a burst nor a rate, so each caller
// must add one of them. The time is unscaled, so the paper keeps falling while game time is slowed
// or stopped. The last value of the size curve is 0, so pieces shrink away at the end of their
// life.
ParticleEffect Paper(Sprite picture) {
    return {.Picture = picture,
            .Duration = 0,
            .Lifetime = {2.2f, 3.2f},
            .Size = {44, 76},
            .Rotation = {0, 360},
            .Colors = {Color::Hex(0x4FD675), Color::Hex(0x5B9BFF), Color::Hex(0xFFCB45), Color::Hex(0xFF7A85),
                       Color::Hex(0xB084FF), Color::Hex(0x45DDD5), Color::Hex(0xFF8FD0)},
            .UnscaledTime = true,
            .Gravity = {0, -1300},
            .Drag = 0.8f,
            .Spin = {-260, 260},
            .Flutter = {0.6f, 2},
            .SizeOverLife = {1, 1, 1, 1, 1, 1, 0}};
}

void AddCannon(Node& parent, Anchor corner, float direction) {
    // Two emitters to a cannon, as each effect has one picture: 55 flat pieces and 12 curls. Both
    // cannons together fire 134.
    for (const auto& [picture, count] : {std::pair{"particles/confetti", 55}, {"common/confetti_curl", 12}}) {
        ParticleEffect shot = Paper(picture);
        shot.Burst = count;
        shot.Direction = direction;
        shot.Spread = 30;
        shot.Speed = {2200, 6000};
        ui::Box(parent, "Cannon").Size(0).At(corner, {0, 200}).Add<ParticleSystem>(shot);
    }
}

} // namespace

ui::Panel& widgets::VictorySky(Node& parent) {
    auto& sky = ui::AddPanel(parent, {.Gradient = {Color::Hex(0x4B35B8), Color::Hex(0x1D2260)}});
    return sky.Named("Sky").Stretch(-8).Blocking();
}

ui::Panel& widgets::SkyPlate(Node& parent) {
    return ui::AddPanel(
        parent, {.Tint = Color::Hex(0x151934, 0.45f), .Radius = 72, .Border = {5, Color::Hex(0xFFFFFF, 0.25f)}});
}

ui::Node& widgets::Confetti(Node& parent) {
    auto& confetti = ui::Box(parent, "Confetti").Stretch();
    // The directions mirror each other about the vertical, 90 degrees: 72 leans 18 to the right
    // from the left corner, and 108 leans 18 to the left from the right one.
    AddCannon(confetti, Anchor::BottomLeft, 72);
    AddCannon(confetti, Anchor::BottomRight, 108);

    // Starts after the cannons and runs for 1.2 seconds at 36 a second, about 43 pieces. As a
    // piece lives 3.2 seconds at most, the last is gone some 4.8 seconds after the start.
    ParticleEffect shower = Paper("particles/confetti");
    shower.StartDelay = 0.4f;
    shower.Duration = 1.2f;
    shower.PerSecond = 36;
    shower.StartArea = {1600, 0};
    shower.Speed = {100, 400};
    ui::Box(confetti, "Shower").Size(0).At(Anchor::Top, {0, 120}).Add<ParticleSystem>(shower);
    return confetti;
}

// The ring is a child of the star system, and just the latter is returned, so a `Play` on it has
// to reach both. Neither plays on being enabled, or a burst would go off before its star has
// landed.
ParticleSystem& widgets::StarBurst(Node& parent) {
    Node& node = parent.AddChild("Burst");
    // A single particle that widens from 0.35 of its size, 287, to the full 820 in 0.4 seconds
    // while it fades.
    node.AddChild("Ring").Add<ParticleSystem>(ParticleEffect{.Picture = "particles/ring",
                                                             .PlayOnEnable = false,
                                                             .Duration = 0,
                                                             .Burst = 1,
                                                             .Lifetime = 0.4f,
                                                             .Size = 820,
                                                             .Colors = {Color::Hex(0xFFE48A)},
                                                             .SizeOverLife = {0.35f, 0.8f, 1},
                                                             .ColorOverLife = Gradient::FadeOut()});
    return node.Add<ParticleSystem>(
        ParticleEffect{.Picture = "particles/star",
                       .PlayOnEnable = false,
                       .Duration = 0,
                       .Burst = 16,
                       .StartRadius = 110,
                       .Lifetime = {0.5f, 0.9f},
                       .Speed = {700, 1500},
                       .Size = {50, 100},
                       .Rotation = {0, 360},
                       .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFFE48A), colors::White},
                       .Gravity = {0, -900},
                       .Drag = 0.96f,
                       .Spin = {-200, 200},
                       .SizeOverLife = {1, 1, 0}});
}

} // namespace velkit

/*
 * Builds the carrier's node tree, its particle bursts and its animation states, then adds the
 * `StreakCarrier` component with references to them. The nesting matters: the gun turns inside the
 * drone, the barrel recoils inside the gun, and the poof sits beside the drone.
 */
#include "Velkit/Streak/StreakCarrier.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// Its centre, below the top of the screen: just under the HUD.
constexpr float Height = -660;
// Places on the hull's picture.
constexpr Vec2 Rotor{196, 96};
constexpr float GunMountY = -92;

// `PlayOnEnable` is off in both effects because the carrier's node is switched on before the gun
// appears; `ShowZapGun` and `HideZapGun` start the poof at their own moments.
ParticleSystem& AddPoof(Node& parent) {
    auto& smoke = parent.AddChild("Poof").Add<ParticleSystem>(ParticleEffect{
        .Picture = "particles/puff",
        .PlayOnEnable = false,
        .Duration = 0,
        .Burst = 14,
        .StartRadius = {30, 110},
        .Lifetime = {0.35f, 0.55f},
        .Speed = {300, 640},
        .Size = {130, 210},
        .Rotation = {0, 360},
        .Colors = {Color::Hex(0xCFE6FF), Color::Hex(0xA9D2FF)},
        .Drag = 5,
        .SizeOverLife = {0.6f, 1, 0},
    });
    // Faster and longer-lived than the smoke, so the sparks fly out beyond it.
    smoke.GetNode().AddChild("Sparks").Add<ParticleSystem>(ParticleEffect{
        .Picture = "particles/spark",
        .PlayOnEnable = false,
        .Duration = 0,
        .Burst = 10,
        .Lifetime = {0.4f, 0.65f},
        .Speed = {700, 1300},
        .Size = {48, 88},
        .Colors = {Color::Hex(0x2E9BFF), Color::Hex(0xFFCB45)},
        .Drag = 4,
        .SizeOverLife = {1, 1, 0},
    });
    return smoke;
}

// The state names must match the trigger strings in `StreakCarrier`. Showing and shooting fall
// back to "Hover", while "HideZapGun" names no successor and leaves the drone at scale 0.
Animator& AddStates(Node& owner, Node& drone, Node& barrel) {
    const Clip show =
        Clip().Scale(drone, {{0, 0}, {0.35f, 1, Ease::OutBack}}).Rotate(drone, {{0, -16}, {0.25f, 7}, {0.5f, 0}});
    // The barrel moves within the turned gun, so its kick runs along the line of aim, while the
    // drone's own bounce stays vertical.
    const Clip shoot = Clip()
                           .MoveY(barrel, {{0, 0}, {0.05f, 30, Ease::OutQuad}, {0.3f, 0}})
                           .MoveY(drone, {{0, 0}, {0.08f, 18, Ease::OutQuad}, {0.36f, 0}});
    return owner.Add<Animator>()
        .AddState("Hidden", Clip().Scale(drone, {{0, 0}}))
        .AddState("Hover", Clip().MoveY(drone, {{0, 0}, {0.5f, 14}, {1, 0}}).Loop())
        .AddState("ShowZapGun", show, {.Then = "Hover"})
        .AddState("ShootZapGun", shoot, {.Then = "Hover", .Blend = 0.04f})
        .AddState("HideZapGun", Clip().Scale(drone, {{0, 1}, {0.25f, 0, Ease::InBack}}));
}

} // namespace

// The component sits on `root`, which stays active; `Reset` switches off only `visible`. The
// configured mesh size scales `root`, so it does not clash with the clips that scale `drone`.
StreakCarrier& StreakCarrier::Create(Node& parent) {
    auto& root = ui::Box(parent, "StreakCarrier").At(Anchor::Top, {0, Height});
    auto& visible = ui::Box(root, "Carrier").Hidden();
    auto& drone = ui::Box(visible, "Drone");
    StreakCarrierRefs refs{.StreakObj = visible};

    // This node is the pivot of the aim. The muzzle hangs 62 + 92 = 154 units from it, and so
    // swings with the gun.
    auto& gun = ui::Box(drone, "Gun").At(0, GunMountY);
    auto& barrel = ui::AddImage(gun, "streak/gun").At(0, -62);
    refs.GunRotationObj = gun;
    refs.GunShootPoint = ui::Box(barrel, "Muzzle").At(0, -92);

    // A starting picture; `PlayStreakAnimation` replaces it with the tier's hull.
    refs.GunMesh = ui::AddImage(drone, "streak/carrier_1");
    // Mirrors the rotor to x = -196 and 196. The faint disc stays out of `Propellers`, so only the
    // blade spins.
    for (const float side : {-1.0f, 1.0f}) {
        ui::AddImage(drone, "common/circle", {.Tint = Color::Hex(0x8FA0D8, 0.3f), .KeepAspect = false})
            .Size(210, 30)
            .At(side * Rotor.x, Rotor.y);
        refs.Propellers.emplace_back(ui::AddImage(drone, "streak/propeller").At(side * Rotor.x, Rotor.y));
    }
    // Under `visible` rather than `drone`, so the poof keeps its size while the drone shrinks to
    // nothing.
    refs.PoofParticles = AddPoof(visible);
    refs.Animator = AddStates(visible, drone, barrel);
    return root.Add<StreakCarrier>(refs);
}

} // namespace velkit

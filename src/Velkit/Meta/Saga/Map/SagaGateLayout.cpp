/*
 * Builds the gate's nodes and the animator that shakes and opens it. BuildSagaGate fills the refs
 * it is given, and SagaGateView::Create then uses the Seal and Lock among them to add the star
 * count. The seal carries the lock and count, so they wobble and shrink with it, while the wings
 * slide apart on their own.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/Saga/Map/SagaGateView.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {
namespace {

/// From the road to the middle of a post.
constexpr float HalfSpan = 364;

/// A wing hangs on its post, into which it slides. `side` is -1 on the left and 1 on the right.
ui::Node& AddWing(ui::Node& gate, float side, Ref<ui::Image>& picture) {
    // The slot reaches from the road to the post: 364 wide, centred at 182 to its side. The
    // picture is returned rather than the slot because the picture moves; shifted by 364 it lies
    // wholly outside the slot, whose clipping hides it.
    auto& slot = ui::Box(gate, "Wing").Size(HalfSpan, 200).At(side * HalfSpan / 2, -8).Clipped();
    picture = ui::AddImage(slot, "map/gate_wing_light").Size(HalfSpan, 180);
    picture->SetLocalScale({-side, 1, 1});
    return *picture;
}

ParticleSystem& AddConfetti(ui::Node& gate) {
    // With PlayOnEnable off, showing the gate throws no confetti. The burst waits for the Play
    // call in the Unlock state.
    return ui::Box(gate, "Confetti")
        .Add<ParticleSystem>(ParticleEffect{
            .Picture = "particles/confetti",
            .PlayOnEnable = false,
            .Duration = 0,
            .Burst = 70,
            .Spread = 200,
            .Lifetime = {1.0f, 1.6f},
            .Speed = {600, 1900},
            .Size = {32, 52},
            .Rotation = {0, 360},
            .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xB084FF), Color::Hex(0x4FD675), Color::Hex(0xFF7A85)},
            .FollowNode = true,
            .Gravity = {0, -1500},
            .Drag = 2,
            .Spin = {-300, 300},
            .Flutter = {1, 3},
            .SizeOverLife = {1, 1, 1, 0},
        });
}

} // namespace

void BuildSagaGate(ui::Node& root, SagaGateRefs& refs) {
    refs.FillBar = SagaFillBar::Create(root);
    refs.Blur = ui::AddPanel(root, {.Radius = 140, .Blur = 90}).Named("Blur").Size(940, 300);
    // 868 wide, which takes in both posts and 70 beyond the middle of each.
    auto& gate = ui::AddButton(root, "Gate").Size(2 * HalfSpan + 140, 340);
    refs.GateButton = gate;
    auto& left = AddWing(gate, -1, refs.GateImgLeft);
    auto& right = AddWing(gate, 1, refs.GateImgRight);
    ui::AddImage(gate, "map/gate_post").At(-HalfSpan, 20);
    ui::AddImage(gate, "map/gate_post").At(HalfSpan, 20);
    // Added after the wings and posts so that it is drawn over them.
    auto& seal = ui::Box(gate, "Seal").Size(400, 190);
    auto& lock = widgets::Picture(seal, "common/lock", 220);
    refs.Seal = seal;
    refs.Lock = lock;

    // The confetti node is created here, once, along with the lambda. The lambda keeps a reference
    // to it, so each run replays the same system.
    const auto celebrate = [&confetti = AddConfetti(gate)] {
        confetti.Play();
        Systems().SoundSystem().PlaySoundEffect(SoundType::LevelComplete);
    };
    // Holds the wings still until 0.3 s, when the seal has almost shrunk away and the confetti
    // bursts, then moves them until 0.95 s.
    const auto slide = [](float to) { return Keyframes{{0.3f, 0}, {0.95f, to, Ease::InOutCubic}}; };
    // Wobble falls back to Idle by itself, while StartUnlock loops until another trigger comes.
    // Its loop begins and ends at scale 1.04, so it has no seam, and Unlock takes the seal on from
    // that same size.
    refs.GateAnimator =
        gate.Add<Animator>()
            .AddState("Idle")
            .AddState("Wobble", Clip().Rotate(seal, {{0, 0}, {0.08f, 9}, {0.2f, -8}, {0.32f, 5}, {0.45f, 0}}),
                      {.Then = "Idle"})
            .AddState("StartUnlock", Clip()
                                         .Rotate(seal, {{0, 0}, {0.05f, 3}, {0.15f, -3}, {0.2f, 0}})
                                         .Scale(seal, {{0, 1.04f}, {0.1f, 1.1f}, {0.2f, 1.04f}})
                                         .Loop())
            .AddState("Unlock", Clip()
                                    .Scale(seal, {{0, 1.04f}, {0.15f, 1.3f}, {0.32f, 0, Ease::InBack}})
                                    .Event(0.3f, celebrate)
                                    .MoveX(left, slide(-HalfSpan))
                                    .MoveX(right, slide(HalfSpan)));
}

SagaGateView& SagaGateView::Create(Node& cell) {
    return Instantiate<SagaGateView, ui::Node>(cell, "GateView", [](ui::Node& root, SagaGateView& view) {
        BuildSagaGate(root.Stretch(), view._refs);
        // Made smaller than the 220 it was built with and moved up, since the star count takes the
        // middle of the seal.
        view._refs.Lock->Size(150).At(0, 124);
        auto& label = widgets::AddSlab(*view._refs.Seal, Surface::Card, {.Radius = ui::FullyRound, .Lip = 12});
        auto& row = ui::Row(label.Size(380, 186).Face(), {.Gap = space::Tight}).Stretch({40, 0});
        widgets::Picture(row, "common/star", 132);
        // Stays empty until UpdateStarsText writes the number.
        view._starsText = widgets::Label(row, "", {.Size = 96});
    });
}

} // namespace velkit

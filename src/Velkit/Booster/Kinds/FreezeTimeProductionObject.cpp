/*
 * Shows a frost overlay of blurred blue edges and falling snow when the freeze booster is used.
 * PlayBoosterProduction draws nothing itself: it asks the UI system for the view, and the builder
 * registered here supplies the panel, the snow and the animator. The use completes within the same
 * call, so the caller does not wait for the frost to fade in.
 */
#include "Velkit/Booster/Kinds/FreezeTimeProductionObject.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {
namespace {

struct FreezeTimeViewRefs : BaseFullScreenViewRefs {
    Ref<engine::Animator> Animator;
};

class FreezeTimeView : public BaseFullScreenView<FreezeTimeViewRefs> {
    /// Its animator starts over at every show.
    void AnimateIn() override {}
};

void BuildFreezeTime(ui::Node& root, FreezeTimeViewRefs& refs) {
    widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    auto& frost = ui::AddPanel(root, {.Tint = Color::Hex(0x6CCBFF, 0.75f), .Radius = 220, .Blur = 90, .Stroke = 190});
    frost.Named("Frost").Stretch(-130);
    // Besides the burst, five flakes a second that live 1.6 to 2.6 seconds keep about ten in the
    // air (5 x 2.1). The size curve starts and ends at 0, so flakes neither pop in nor vanish at
    // full size.
    root.AddChild("Snow").Add<ParticleSystem>(ParticleEffect{
        .Picture = "boosters/snowflake",
        .Looping = true,
        .Burst = 6,
        .PerSecond = 5,
        .StartArea = ui::Canvas::ReferenceSize,
        .Direction = 260,
        .Spread = 40,
        .Lifetime = {1.6f, 2.6f},
        .Speed = {60, 140},
        .Size = {48, 96},
        .Colors = {Color::Hex(0x6CCBFF, 0.7f)},
        .Spin = {-60, 60},
        .SizeOverLife = {0, 1, 1, 0},
    });
    // The clip keys the frost alone; the snow runs on its own emitter and needs no state here.
    refs.Animator = root.Add<Animator>().AddState("Freeze", Clip().Fade(frost, {{0, 0}, {0.4f, 0.75f}}));
}

const ViewTemplate<FreezeTimeView> Registration{Views::FreezeTimeView, BuildFreezeTime};

} // namespace

void FreezeTimeProductionObject::PlayBoosterProduction(const FreezeTimeApplicationData& /*data*/, Action onComplete) {
    // A freeze on top of a freeze is hidden only once.
    if (IUISystem& ui = Systems().UISystem(); !ui.IsViewActive(Views::FreezeTimeView)) {
        ui.ShowView({Views::FreezeTimeView});
    }
    onComplete();
}

} // namespace velkit

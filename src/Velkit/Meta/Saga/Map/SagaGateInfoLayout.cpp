/*
 * Lays out the screen that explains the gates: a headline, three captioned pictures with chevrons
 * between them, and a tap area for closing. AddStep appends to one column and takes each step's
 * entry time from its place there, so the steps have to be added in reading order. The
 * registration at the end ties the builder to its view.
 */
#include "Velkit/Meta/Saga/Map/SagaGateInfoView.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

/// Things appear in the order in which they are to be read.
void PopIn(ui::Node& node, int turn) {
    // The first step is the column's first child, so it starts at 0.15 + 0.22 = 0.37 s. A chevron
    // precedes the second, which is therefore the third child and starts at 0.81 s.
    const float start = 0.15f + 0.22f * static_cast<float>(turn);
    node.Add<Animator>().Unscaled().AddState("In", Clip().Scale(node, {{start, 0}, {start + 0.3f, 1, Ease::OutBack}}));
}

/// Returns the place for the step's picture.
ui::Node& AddStep(ui::Node& steps, const TextData& caption) {
    if (steps.ChildCount() > 0) {
        PopIn(widgets::Icon(steps, "icons/chevron_down", 110, Role::QuietOnOverlay), steps.ChildCount());
    }
    auto& step = ui::Column(steps, {.Gap = space::Snug}).Wide(1200);
    PopIn(step, steps.ChildCount());
    auto& stage = ui::Box(step, "Stage").Size(900, 340);
    widgets::Label(step, caption, {.Size = 80, .Ink = ink::White});
    return stage;
}

void BuildGateInfo(ui::Node& root, SagaGateInfoViewRefs& refs) {
    // The map's buttons and numbers would show through between the steps.
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Explainer);
    widgets::Headline(content, Key::SagaGateInfoView_Heading, UIColor::Purple).Size(1240, 200).At(0, 1180);
    auto& steps = ui::Column(content, {.Gap = space::Wide}).At(0, -20);

    ui::AddImage(AddStep(steps, Key::Common_BeatLevelInfoStep), "map/board");
    auto& stars = AddStep(steps, Key::SagaGateInfoView_Step2);
    widgets::Glow(stars, 640);
    widgets::Stars(stars, 290, true).SetStars(3);
    auto& gate = AddStep(steps, Key::SagaGateInfoView_Step3);
    widgets::Rays(gate, 560);
    // One drawing serves both wings. The left keeps its x scale of 1, and the right gets -1, which
    // mirrors it.
    for (const float side : {-1.0f, 1.0f}) {
        ui::AddImage(gate, "map/gate_wing_light").Size(280, 138).At(side * 220, -20).SetLocalScale({-side, 1, 1});
        ui::AddImage(gate, "map/gate_post").Tall(330).At(side * 350, 0);
    }
    widgets::Picture(gate, "common/star", 180).At(0, -10);

    refs.CloseButton = widgets::TapArea(root, "Continue", Key::Common_TapToContinue);
}

const ViewTemplate<SagaGateInfoView> Registration{Views::SagaGateInfoView, BuildGateInfo};

} // namespace
} // namespace velkit

/*
 * Builds the explainer screen of an event: a headline, three steps placed left, right and left,
 * and arrows between them. One clip gathers the entrances of all five pieces, and a single
 * animator on the screen plays it.
 */
#include "Velkit/LiveOps/Views/InfoStepsLayout.h"

#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {

namespace {

constexpr float StepSeconds = 0.3f;

// The scale is held at 0 from the start until `seconds`, so a piece stays unseen before its turn,
// then grows to full size in 0.3 seconds.
Keyframes PopInAt(float seconds) {
    return {{0, 0}, {seconds, 0}, {seconds + 0.3f, 1, Ease::OutBack}};
}

} // namespace

std::array<widgets::InfoStep, 3> widgets::InfoSteps(ui::Node& root, BaseLiveOpsInfoViewRefs& refs,
                                                    const TextData& heading, UIColor color,
                                                    const std::array<TextData, 3>& texts) {
    // The event's own screen is beneath, and its words would show through between these.
    auto& screen = FullScreenFrame(root, refs, Behind::Explainer);
    refs.Heading = Headline(screen, heading, color).Size(1240, 220).At(0, 1220);

    std::array<InfoStep, 3> steps;
    Clip arrival;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const auto order = static_cast<float>(index);
        const float side = index == 1 ? 1.0f : -1.0f;
        // The steps land at (-290, 720), (290, 0) and (-290, -720).
        const float y = 720 - 720 * order;
        auto& step = ui::Box(screen, "Step").Size(720, 680).At(side * 290, y);
        Glow(ui::Box(step).At(0, 100), 720, Color::Hex(0x8FB4FF, 0.35f));
        steps[index].Art = ui::Box(step, "Art").Size(440).At(0, 100);
        steps[index].Text = Paragraph(step, texts[index], ink::White, 68).Size(720, 190).At(Anchor::Bottom);
        // Steps start at 0.1, 0.4 and 0.7 seconds, and the arrows halfway between them at 0.25 and
        // 0.55.
        arrival.Scale(step, PopInAt(0.1f + StepSeconds * order));
        if (index + 1 < steps.size()) {
            auto& turn = ui::Box(screen, "Turn").At(-side * 290, y - 40);
            // The second arrow is mirrored. The flip sits on the picture, not on `turn`, because
            // the clip drives the scale of `turn` and would overwrite it.
            Picture(turn, "liveops/step_arrow", 280).SetLocalScale({-side, 1, 1});
            arrival.Scale(turn, PopInAt(0.1f + StepSeconds * (order + 0.5f)));
        }
    }
    screen.Add<Animator>().Unscaled().AddState("Arrive", arrival);

    refs.InfoStep1Text = steps[0].Text;
    refs.CloseButton = TapArea(root, "Continue", Key::Common_TapToContinue);
    return steps;
}

} // namespace velkit

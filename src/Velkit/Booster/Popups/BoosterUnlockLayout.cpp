/*
 * Lays out the popup for a newly unlocked booster and registers the layout for BoosterUnlockView.
 * The name and description are created empty; the view fills them through the refs set here, and
 * swaps the picture, each time it is shown.
 */
#include "Velkit/Booster/Popups/BoosterUnlockView.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

void BuildBoosterUnlock(ui::Node& root, BoosterUnlockViewRefs& refs) {
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Dim);
    refs.Fader = root.Group();

    refs.BoosterImage = widgets::Showcase(content, "common/booster_hint", 620);
    // The offset goes on the picture's parent because the hover clip below sets the picture's own
    // height, from 0 to 28. Placed on the picture, it would be overwritten.
    static_cast<ui::Node&>(*refs.BoosterImage->Parent()).At(0, 260);
    widgets::Headline(content, Key::BoosterUnlock_Heading, UIColor::Blue).Size(1280, 220).At(0, 960);
    refs.BoosterName = widgets::Label(content, "", {.Size = 132, .Ink = ink::White}).Size(1200, 170).At(0, -320);
    refs.BoosterDescription = widgets::Paragraph(content, "", ink::QuietOnOverlay, 72).Size(1120, 220).At(0, -520);
    refs.ClaimButton = widgets::Button(content, "Claim", Key::Common_Claim).At(0, -900);

    ui::Image& picture = *refs.BoosterImage;
    const Clip arrive = Clip()
                            .Scale(picture, {{0, 0}, {0.15f, 0}, {0.6f, 1, Ease::OutBack}})
                            .Rotate(picture, {{0.15f, -25}, {0.6f, 0, Ease::OutBack}});
    // Ends at the height it started from, so the 2.2-second loop repeats without a jump.
    const Clip hover = Clip().MoveY(picture, {{0, 0}, {1.1f, 28}, {2.2f, 0}}).Loop();
    root.Add<Animator>().AddState("Arrive", arrive, {.Then = "Hover"}).AddState("Hover", hover);
}

const ViewTemplate<BoosterUnlockView> Registration{Views::BoosterUnlock, BuildBoosterUnlock};

} // namespace
} // namespace velkit

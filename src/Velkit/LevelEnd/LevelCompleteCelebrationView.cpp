/*
 * Builds the cheer that follows a win, and reports when its time is up. One configured delay
 * drives both the animation, laid out when the view is built, and the call to the model's
 * `OnHide`, scheduled at each `Show`. The words vanish at the end, while the sky and the confetti
 * are left in place.
 */
#include "Velkit/LevelEnd/LevelCompleteCelebrationView.h"

#include "Velkit/Level/Flow/LevelCompleteCelebrationViewData.h"
#include "Velkit/LevelEnd/Festive.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

void BuildCelebration(ui::Node& root, LevelCompleteCelebrationViewRefs& refs) {
    // Loaded before the clip is made, as its last keyframes depend on the delay. `Show` reads it
    // again from the refs.
    refs.LevelCompleteCelebrationViewConfigs =
        LoadConfig<LevelCompleteCelebrationViewConfigs>("LevelCompleteCelebrationViewConfigs");
    auto& sky = widgets::VictorySky(root);
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);

    // Narrower than the margins allow, so that its outline, tilted and swelling, still clears the window's edges.
    auto& cheer = ui::Box(content, "Cheer").Size(1200, 520).At(0, 160);
    widgets::Rays(cheer, 2000, widgets::GoldenLight.WithAlpha(0.35f));
    widgets::Glow(cheer, 1500, widgets::GoldenLight.WithAlpha(0.5f));
    auto& words = widgets::Headline(cheer, Key::Common_LevelComplete, UIColor::LightOrange, 220).Stretch();
    TextStyle style = words.Style();
    style.Wrap = true;
    words.SetStyle(style);
    widgets::Sparkles(cheer, 1200);
    // Over the result too, where it goes on falling.
    widgets::Confetti(root).SetSortingOrder(1);

    // At least 0.8, so that the keyframes stay in order: the swell at `end - 0.2` must come after
    // the pop that finishes at 0.5. With a delay of 2, the words are largest at 1.8 and gone at 2.
    const float end = std::max(refs.LevelCompleteCelebrationViewConfigs.LevelCompleteCelebrationViewDelay, 0.8f);
    const Clip show =
        Clip()
            .Fade(sky, {{0, 0}, {0.45f, 1}})
            .Scale(cheer, {{0.1f, 0}, {0.5f, 1, Ease::OutBack}, {end - 0.2f, 1.05f}, {end, 0, Ease::InBack}})
            .Rotate(words, {{0.1f, -14}, {0.5f, 5}, {0.8f, 3}})
            .Active(cheer, {{0, true}, {end, false}});
    root.Add<Animator>().Unscaled().AddState("Celebrate", show);
}

const ViewTemplate<LevelCompleteCelebrationView> Registration{Views::LevelCompleteCelebrationView, BuildCelebration};

} // namespace

void LevelCompleteCelebrationView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    // Applies the keyframes of time 0 at once, so that the sky is not seen at full strength before
    // its fade begins.
    GetNode().Get<Animator>().Update(0);
    // The callback is captured by value, so the model need not outlive this call.
    tween::DelayedCall(*this, _viewRefs.LevelCompleteCelebrationViewConfigs.LevelCompleteCelebrationViewDelay,
                       [onHide = ModelOr<LevelCompleteCelebrationViewData>(model).OnHide] { Invoke(onHide); });
}

} // namespace velkit

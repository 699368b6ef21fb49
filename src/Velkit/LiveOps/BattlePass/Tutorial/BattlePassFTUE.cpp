/*
 * Runs a walkthrough of three callouts, moving on one step with each call to `ShowTutorialStep`. A
 * call ends the previous spotlight, darkens the screen, and then lifts the target above the dark
 * and brings in its callout. The first step waits for its target to be used, while the other two
 * are left through the continue button, which reports to the listener. `Initialize` must therefore
 * run before any step is shown. The delayed work belongs to a scope, so resetting that scope stops
 * it.
 */
#include "Velkit/LiveOps/BattlePass/Tutorial/BattlePassFTUE.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float BlockerAlpha = 0.98f;
/// Lets the claimed coins land.
constexpr float PauseAfterClaim = 1.65f;

} // namespace

void BattlePassFTUEStep::AnimateIn(const ui::Node& target) {
    GetNode().SetActive(true);
    Floater->UpdateLayout();
    // Measured in this node's own space, because the arrow and the card are placed in it. A target
    // whose lower edge is at 100 puts the arrow at -40 and the card at -170.
    const Rect box = target.RectIn(GetNode());
    const Vec2 foot(box.Center().x, box.Min.y - 140);
    Arrow->SetAnchoredPosition(foot);
    Arrow->SetAlpha(0);
    Floater->SetAnchoredPosition({0, foot.y - 130});

    tween::Sequence(_motion)
        .Append(tween::Scale(Floater, 1.1f, 0.2f).From(0.0f))
        .Append(tween::Scale(Floater, 1, 0.1f).Ease(Ease::OutSine))
        .Join(tween::Fade(Arrow, 1, 0.1f).Ease(Ease::Linear));
    // The bobbing never ends by itself; it stops when `Hide` resets the scope that owns it. Its
    // delay matches the card's first scaling, so it starts as the arrow fades in.
    tween::AnchoredMoveY(Arrow, foot.y + _viewConfigs.MoveDistance, _viewConfigs.Duration)
        .Delay(0.2f)
        .Ease(Ease::InOutSine)
        .Loops(tween::Forever, LoopType::Yoyo)
        .Owner(_motion);
}

void BattlePassFTUEStep::Hide() {
    _motion.Reset();
    GetNode().SetActive(false);
}

void BattlePassFTUE::Initialize(IBattlePassTutorial& battlePassTutorial) {
    _battlePassTutorial = battlePassTutorial;
    Refs.ContinueButton->OnClick.Subscribe(*this, [this] { OnContinueClicked(); });
}

void BattlePassFTUE::ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) {
    Refs.Step2Text->SetTextData(configs.AboutCollectable(TheBattlePass().BattlePassTextsData().TutorialStep3Text.Key));
}

// Goes back to the first step with a clear screen. Nothing is pointed at until `ShowTutorialStep`
// is called.
void BattlePassFTUE::ActivateTutorial() {
    _currentStep = 0;
    EndSpotlight();
    Refs.Blocker->SetAlpha(0);
    GetNode().SetActive(true);
}

void BattlePassFTUE::Deactivate() {
    EndSpotlight();
    GetNode().SetActive(false);
}

void BattlePassFTUE::ShowTutorialStep(ui::Node& target) {
    // `step` is the index of the callout to show, while `_currentStep` becomes the count shown so
    // far. There are three callouts, so a fourth call would make `at` throw once the screen is
    // dark.
    const int step = _currentStep++;
    EndSpotlight();
    // The dark of the first step clears in 0.1 seconds and the next waits 1.65, which leaves the
    // screen bright in between.
    if (step == 1) {
        tween::Fade(Refs.Blocker, 0, 0.1f).Ease(Ease::Linear).Owner(_motion);
        _battlePassTutorial->TutorialShown();
    }
    Spotlight(step, target, step == 1 ? PauseAfterClaim : 0);
}

void BattlePassFTUE::Spotlight(int step, ui::Node& target, float delay) {
    _lifted = target;
    tween::Fade(Refs.Blocker, BlockerAlpha, 0.2f)
        .Delay(delay)
        .Ease(Ease::Linear)
        .Owner(_motion)
        .OnComplete([this, step] {
            const bool wantsClaim = step == 0;
            // In the first step the target lies above the continue button's layer and the button
            // stays off, so the tap must land on the target. Later targets lie below the button,
            // which then takes the taps.
            _lifted->SetSortingOrder(wantsClaim ? Tappable : Shown);
            Refs.Steps.at(step)->AnimateIn(*_lifted);
            Refs.ContinueButton->SetActive(!wantsClaim);
        });
}

void BattlePassFTUE::EndSpotlight() {
    // Must come before `_lifted` is cleared, since a darkening still under way would use it on
    // completion.
    _motion.Reset();
    // What has a sorting order would lie over the views that open next.
    Refs.ContinueButton->SetActive(false);
    // The exchange empties `_lifted`, so a second call finds nothing to lower.
    if (const auto lifted = std::exchange(_lifted, nullptr)) {
        lifted->SetSortingOrder(0);
    }
    for (const auto& step : Refs.Steps) {
        step->Hide();
    }
}

void BattlePassFTUE::OnContinueClicked() {
    PlayButtonImpact();
    // The count is already one past the index, so 2 means that the second callout is showing and 3
    // the third.
    if (_currentStep == 2) {
        EndSpotlight();
        Refs.Blocker->SetAlpha(0);
        const Action goOn = Bind(_motion, [this] { _battlePassTutorial->TutorialStepTwoExecuted(); });
        Systems().UISystem().ShowView({Views::BattlePassInfoView, goOn});
    } else if (_currentStep == 3) {
        // Hides the tutorial before telling the listener, so that whatever it opens next is not
        // covered.
        Deactivate();
        _battlePassTutorial->TutorialCompleted();
    }
}

} // namespace velkit

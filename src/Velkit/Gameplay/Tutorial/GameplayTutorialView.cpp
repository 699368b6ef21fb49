/*
 * Lays out a tip card and two swiping hands, and slides the card between its resting place and a
 * spot above the screen. The resting height is read once, at initialization, and every later slide
 * in and framing of the board relies on it. Each showing frames the board first and then drops the
 * tip in.
 */
#include "Velkit/Gameplay/Tutorial/GameplayTutorialView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float TipMoveSeconds = 0.5f;
// The card hangs from the top edge, where negative y is downward: it rests at -496, so 400 puts it
// above the edge.
constexpr float TipHiddenY = 400;
/// Between the tip and the board beneath it.
constexpr float TipBoardGap = 48;

void BuildGameplayTutorial(ui::Node& root, GameplayTutorialViewRefs& refs) {
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    auto& tip = widgets::AddSlab(content, Surface::Card).Named("Tip").Wide(1312).At(Anchor::Top, {0, -496});
    tip.AsColumn({.Padding = {56, 64, 56, 60}});
    widgets::TextBadge(tip, Key::GameplayTutorialView_Tip).At(Anchor::Top, {0, 0}, Anchor::Center);
    widgets::Paragraph(tip, Key::Game_GameplayTutorial_Tap, ink::Plain);
    refs.TutorialTipTransform = tip;
    // The order matters: ShowHand takes the step as an index, so step 0 swipes up and step 1 down.
    refs.Hands = {GameplayTutorialHand::Create(content, true), GameplayTutorialHand::Create(content, false)};
}

const ViewTemplate<GameplayTutorialView> Registration{Views::GameplayTutorialView, BuildGameplayTutorial};

} // namespace

void GameplayTutorialView::Initialize() {
    BaseFullScreenView::Initialize();
    // Must be read before HideTip first moves the card, or the hidden height would become the
    // resting one.
    _tipOriginalPositionY = _viewRefs.TutorialTipTransform->AnchoredPosition().y;
}

void GameplayTutorialView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    KeepBoardClearOfTip();
    AnimateInTutorialTip();
}

void GameplayTutorialView::KeepBoardClearOfTip() {
    ui::Node& screen = *_viewRefs.ContainerRect;
    screen.UpdateLayout();
    // The share of the screen to keep free. With the card at -496 and 300 tall, 496 + 300 + 48 is
    // 844, a third of a screen 2532 high.
    const float tipBottom = -_tipOriginalPositionY + _viewRefs.TutorialTipTransform->Height() + TipBoardGap;
    if (screen.Height() > 0) {
        Systems().CameraSystem().KeepClearAtTop(tipBottom / screen.Height());
    }
}

void GameplayTutorialView::ShowHand(int step) {
    // A step that matches no index, such as the -1 from HideHands, hides them all.
    for (int index = 0; index < std::ssize(_viewRefs.Hands); ++index) {
        index == step ? _viewRefs.Hands[index]->Show() : _viewRefs.Hands[index]->Hide();
    }
}

void GameplayTutorialView::HideTip() {
    _tipAnimation.Kill();
    _viewRefs.TutorialTipTransform->SetAnchoredY(TipHiddenY);
}

void GameplayTutorialView::AnimateInTutorialTip() {
    HideTip();
    _tipAnimation = tween::AnchoredMoveY(_viewRefs.TutorialTipTransform, _tipOriginalPositionY, TipMoveSeconds)
                        .Delay(0.5f)
                        .Ease(Ease::OutBack);
}

void GameplayTutorialView::AnimateOutTutorialTip() {
    _tipAnimation.Kill();
    _tipAnimation = tween::AnchoredMoveY(_viewRefs.TutorialTipTransform, TipHiddenY, TipMoveSeconds).Ease(Ease::InBack);
}

} // namespace velkit

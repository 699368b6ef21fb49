/*
 * Opens the mask over one target and pauses the level until the button in the hole is tapped. Show
 * turns the model into the hole's place, shape and pointer. A tap runs Use, which hides the view,
 * tells the target and then resumes the level.
 */
#include "Velkit/TutorialMask/TutorialMaskView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "puzzle/contracts/UIBlockerHandler.h"

namespace velkit {
namespace {

constexpr float CloseInSeconds = 0.5f;
constexpr float RoundCornerRadius = 300;
constexpr float ArrowHoleScale = 1.2f;

TutorialMaskViewData ReadModel(const std::any& model) {
    // Given a pointer, any_cast yields null for another type instead of throwing, so a bare
    // handler can be tried first. It gets the default hand, scale and roundness.
    if (const auto* handler = std::any_cast<Ref<ITutorialMaskView>>(&model)) {
        return {.MaskHandler = *handler};
    }
    return ModelAs<TutorialMaskViewData>(model);
}

} // namespace

void TutorialMaskView::Show(const std::any& model) {
    const TutorialMaskViewData data = ReadModel(model);
    const Vec2 hole = data.MaskHandler->TutorialPosition() + Vec2(0, ITutorialMaskView::HoleRise);
    BaseFullScreenView::Show(model);

    _maskHandler = data.MaskHandler;
    _viewRefs.MaskTransform->SetLocalScale(data.MaskScale);
    // The divisor is at least 1, so the radius never exceeds 300: a multiplier of 2 gives 150,
    // while 0.5 still gives 300.
    _viewRefs.SoftMask->SetOptions({.Radius = RoundCornerRadius / std::max(data.PixelPerUnitMultiplier, 1.0f)});
    BaseTutorialMask& mask = *_viewRefs.BaseTutorialMask;
    if (data.AnimationType == TutorialAnimationType::Arrow) {
        mask.ShowTutorialWithArrow(hole, Vec2(data.ArrowOffset), Vec3(ArrowHoleScale), CloseInSeconds);
    } else {
        mask.ShowTutorial(hole, _viewRefs.HandOffset, _viewRefs.Scale, CloseInSeconds, true);
    }
    Systems().LevelSystem().PauseLevel();
}

void TutorialMaskView::Hide() {
    BaseFullScreenView::Hide();
    _viewRefs.BaseTutorialMask->HideTutorial();
    // The hand lifts this block, but a quick tap closes the mask before the hand comes.
    if (puzzle::UIBlockerHandler::HasTag(puzzle::UIBlockerTag::BoosterTutorial)) {
        puzzle::UIBlockerHandler::RemoveTag(puzzle::UIBlockerTag::BoosterTutorial);
    }
}

void TutorialMaskView::InitializeButtons() {
    // The target plays its own feedback.
    _viewRefs.UseButton->OnClick.Subscribe(*this, [this] { Use(); });
}

void TutorialMaskView::Use() {
    // Hiding comes first because UseClicked promises its target that the mask has closed.
    Systems().UISystem().HideView(Views::TutorialMaskView);
    if (_maskHandler) {
        _maskHandler->UseClicked();
    }
    Systems().LevelSystem().ResumeLevel();
}

} // namespace velkit

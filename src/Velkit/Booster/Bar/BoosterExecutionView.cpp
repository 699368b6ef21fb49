/*
 * Presents an armed booster: its icon flies from its button in the bar to the panel, the texts
 * follow, and then a close button if the data allows one. Initialize stores the layout's resting
 * positions, and Show starts again from those stored values, so the per-booster deltas do not pile
 * up when the view is reopened. The tweens belong to the shown state of the view, and closing by
 * the button goes through the booster system and then the handler in the data.
 */
#include "Velkit/Booster/Bar/BoosterExecutionView.h"

#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Gameplay/IGameplayView.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Geometry.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float FlightSeconds = 1;
constexpr float TextSeconds = 0.25f;

} // namespace

void BoosterExecutionView::Initialize() {
    BaseFullScreenView::Initialize();
    _iconDefaultPosition = _viewRefs.Icon->LocalPosition();
    _boosterNameRectPosition = _viewRefs.BoosterName->AnchoredPosition();
    _boosterDescriptionRectPosition = _viewRefs.Description->AnchoredPosition();
    _boosterDescriptionRectSizeDelta = _viewRefs.Description->SizeDelta();
}

void BoosterExecutionView::InitializeButtons() {
    // The system hears of the closing before the handler does; for a BaseBooster, the handler's
    // answer is to hide this view and report the use as declined.
    OnTap(_viewRefs.CloseButton, [this] {
        Systems().BoostersSystem().BoosterApplicationViewClosed();
        _data.Handler->OnBoosterUseDeclined();
    });
}

void BoosterExecutionView::AnimateIn() {
    tween::Fade(_viewRefs.Panel->Group(), 1, 0.2f).From(0.0f).Delay(0.15f).Owner(WhileShown());
}

void BoosterExecutionView::Show(const std::any& model) {
    _data = ModelAs<BoostersExecutionViewData>(model);
    BaseFullScreenView::Show(model);

    const BaseBooster& booster = Systems().BoostersSystem().GetBooster(_data.BoosterType);
    const BoosterViewConfig& configs = booster.ViewConfig();
    // Hidden on each Show, because ShowCloseButton returns early when closing is not allowed and
    // would leave a button from an earlier showing in place.
    _viewRefs.CloseButton->SetActive(false);
    _viewRefs.BoosterName->SetTextData(configs.BoosterNameTextData);
    _viewRefs.BoosterName->SetAnchoredPosition(_boosterNameRectPosition + configs.NamePositionDelta);
    _viewRefs.BoosterName->Group().SetAlpha(0);
    _viewRefs.Description->SetTextData(configs.ShortDirection);
    _viewRefs.Description->SetAnchoredPosition(_boosterDescriptionRectPosition + configs.DescriptionPositionDelta);
    _viewRefs.Description->SetSizeDelta(_boosterDescriptionRectSizeDelta + configs.DescriptionRectSizeDelta);
    _viewRefs.Description->Group().SetAlpha(0);
    AnimateIcon(configs);

    if (booster.CanShowTutorial()) {
        EventManager::DoFireShowBoosterExecutionTutorialEvent(_data.BoosterType);
    }
}

// Falls back to the close button's place when the gameplay view is not active or the booster has
// no button in the bar. The result is in the space of the icon's parent, as SetLocalPosition
// needs.
Vec3 BoosterExecutionView::IconStartPosition() const {
    IUISystem& ui = Systems().UISystem();
    const Node* button = ui.IsViewActive(Views::GameplayView)
                             ? ui.GetView(Views::GameplayView).As<IGameplayView>().GetBoosterUseView(_data.BoosterType)
                             : nullptr;
    return _viewRefs.Icon->Parent()->ToLocal((button ? *button : *_viewRefs.CloseButton).Position());
}

void BoosterExecutionView::AnimateIcon(const BoosterViewConfig& configs) {
    ui::Image& icon = *_viewRefs.Icon;
    const Vec3 start = IconStartPosition();
    const Vec3 end = _iconDefaultPosition + Vec3(configs.IconPositionDelta, 0);
    // Both bends are in the parent's space. A start at y = -1500 puts the first at (0, -900), and
    // the second lies level with the end, at x = -100.
    const Vec3 swerve{0, start.y + 600, 0};
    const Vec3 approach{-100, end.y, 0};
    icon.SetSprite(configs.BoosterSprite);
    icon.SetLocalPosition(start);
    icon.SetLocalEuler({});
    icon.SetLocalScale(configs.IconScaleFactor - 0.1f);

    std::vector<Vec3> path = Utility::CalculateTrajectoryPoints(start, swerve, end, approach);
    // Makes the resting place the last waypoint, which is where the hover takes over.
    path.push_back(end);
    tween::Sequence(WhileShown())
        .Append(tween::LocalPath(icon, path, FlightSeconds, PathType::CatmullRom).Ease(Ease::OutBack, 0))
        .Join(tween::Scale(icon, configs.IconScaleFactor, 0.75f).Ease(Ease::OutBack))
        .Join(tween::LocalRotate(icon, configs.IconRotationOnView, 0.5f))
        .Join(tween::Fade(_viewRefs.Glow, 0.6f, FlightSeconds).From(0.0f))
        .Join(tween::Fade(_viewRefs.GlowStripes, 0.4f, FlightSeconds).From(0.0f))
        .InsertCallback(TextSeconds, [this] { AnimateTexts(); });
    // Waits out the flight, since both tweens move the same icon and would fight over its
    // position.
    tween::LocalMove(icon, end + Vec3(configs.IconHoverPosition, 0), 1)
        .Ease(Ease::InOutQuad)
        .Loops(tween::Forever, LoopType::Yoyo)
        .Delay(FlightSeconds)
        .Owner(WhileShown());
}

// Runs 0.25 s into the flight. Show has just set the name's position, so what is read here is its
// true resting place; the name then jumps 100 units aside and slides back. The description starts
// at 0.2 s, shortly before the name arrives. The close button is called at 0.25 s and waits
// another 0.5 s, so it appears 0.25 + 0.25 + 0.5 = 1 s after the start, just as the icon lands.
void BoosterExecutionView::AnimateTexts() {
    AdaptiveText& name = *_viewRefs.BoosterName;
    const float restX = name.AnchoredPosition().x;
    name.SetAnchoredX(restX + 100);
    tween::Sequence(WhileShown())
        .Append(tween::AnchoredMoveX(name, restX, TextSeconds))
        .Join(tween::Fade(name.Group(), 1, TextSeconds).From(0.25f).Ease(Ease::InQuad))
        .AppendCallback([this] { ShowCloseButton(); })
        .Insert(0.2f, tween::Fade(_viewRefs.Description->Group(), 1, TextSeconds).Ease(Ease::InQuad));
}

void BoosterExecutionView::ShowCloseButton() {
    if (!_data.CanShowClose) {
        return;
    }
    // Activated when the tween starts rather than now, so that it cannot be seen or tapped during
    // the delay.
    tween::Scale(_viewRefs.CloseButton, 1, 0.3f)
        .From(0.0f)
        .Ease(Ease::OutBack)
        .Delay(0.5f)
        .Owner(WhileShown())
        .OnStart([this] { _viewRefs.CloseButton->SetActive(true); });
}

} // namespace velkit

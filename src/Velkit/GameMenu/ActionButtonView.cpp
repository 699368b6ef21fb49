/*
 * Animates one button of the navigation bar between a raised, lit state and a sunken, hidden one.
 * Initialize records the container's laid-out height, which every later move is measured from, so
 * it has to run first. SetButtonActive and ResetButton share one sequence handle, and each kills
 * the running sequence before it starts its own, so quick changes of page don't leave two
 * animations pulling at the same nodes.
 */
#include "Velkit/GameMenu/ActionButtonView.h"

#include "Velkit/Theme/ThemeData.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float SinkDistance = 50;
constexpr float RiseSeconds = 0.5f;
constexpr float ChangeSeconds = 0.25f;
constexpr float LagSeconds = 0.1f;

} // namespace

void ActionButtonView::Initialize() {
    // Read before ForceReset sinks the container; read afterwards, the sunken height would be
    // taken for the raised one.
    _defaultHeight = _refs.ActiveContainer->AnchoredPosition().y;
    ForceReset();
}

void ActionButtonView::RegisterEvents(Action action) {
    OnTap(*_refs.Button, _listeners, std::move(action));
}

void ActionButtonView::ApplyTheme(const ThemeData& theme) {
    _refs.DefaultIcon->SetTint(theme.MainProperties.GMDefaultIconColor);
    const ButtonViewData& blue = BaseButtonConfigs::Of(UIColor::Blue);
    _refs.ActiveImageBg->Paint(blue.TopColor.Top, theme.MainProperties.GMButtonSelectedImg, blue.ShadowColor);
}

float ActionButtonView::HeightFor(bool isIn) const {
    // A container laid out at y 20 stands at 20 when raised and at -30 when sunk.
    return isIn ? _defaultHeight : _defaultHeight - SinkDistance;
}

void ActionButtonView::ForceReset() {
    _refs.ActiveImageBg->Group().SetAlpha(0);
    _refs.ActiveIcon->SetLocalScale(0);
    _refs.LabelText->SetAlpha(0);
    ForceMove(false);
}

Tween ActionButtonView::Move(bool moveIn) {
    return tween::AnchoredMoveY(_refs.ActiveContainer, HeightFor(moveIn), moveIn ? RiseSeconds : ChangeSeconds)
        .Ease(moveIn ? Ease::OutBack : Ease::InOutBack);
}

tween::Sequence ActionButtonView::SetButtonActive() {
    // Starting from the sunken state replays the whole entrance even if the button was already
    // active.
    ForceReset();
    _actionButtonSequence.Kill();
    _refs.Button->SetInteractable(false);
    _refs.IconAnimator->SetTrigger("Idle");
    // The label starts at 0.1 + 0.25 = 0.35 seconds, when the tab and icon are done, and is full
    // at 0.6, just as the rise ends.
    return _actionButtonSequence =
               tween::Sequence(*this)
                   .Insert(LagSeconds, Move(true))
                   .Insert(LagSeconds, tween::Fade(_refs.ActiveImageBg->Group(), 1, ChangeSeconds))
                   .Insert(LagSeconds, tween::Scale(_refs.ActiveIcon, 1, ChangeSeconds))
                   .Insert(LagSeconds + ChangeSeconds, tween::Fade(*_refs.LabelText, 1, ChangeSeconds));
}

void ActionButtonView::ResetButton() {
    constexpr float TabFadeSeconds = 0.15f;
    _actionButtonSequence.Kill();
    _refs.Button->SetInteractable(true);
    // The sinking starts at once and ends at 0.25 seconds, the same moment as the tab's fade; the
    // icon and label are gone at 0.35.
    _actionButtonSequence = tween::Sequence(*this)
                                .Insert(0, Move(false))
                                .Insert(LagSeconds, tween::Fade(_refs.ActiveImageBg->Group(), 0, TabFadeSeconds))
                                .Insert(LagSeconds, tween::Scale(_refs.ActiveIcon, 0, ChangeSeconds))
                                .Insert(LagSeconds, tween::Fade(*_refs.LabelText, 0, ChangeSeconds));
}

// A count of zero or less hides the badge, though its text is still written.
void ActionButtonView::UpdateNotificationState(int count) {
    _refs.Notification->SetActive(count > 0);
    _refs.Notification->Label->SetText(std::to_string(count));
}

} // namespace velkit

/*
 * Shows a short text that fades in while it rises, holds, and fades out. `Show` sets the text and
 * the start, `Float` runs the sequence, and the end of that sequence or of `FadeAway` leads to
 * `Dismiss`, which hides the view. One `_floaterSequence` serves both animations, so each kills
 * the last before it starts.
 */
#include "Velkit/Floater/GameFloaterView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr int FloaterSortingOrder = 60;

void BuildGameFloater(ui::Node& root, GameFloaterViewRefs& refs) {
    root.SetSortingOrder(FloaterSortingOrder);
    auto& toast = ui::AddPanel(root, {.Tint = Color::Hex(0x232A4D),
                                      .Radius = 64,
                                      .Border = {4, Color::Hex(0x5B638A)},
                                      .Shadow = {Color::Hex(0x0B0E22, 0.3f), 28, {0, -12}}});
    // Below the middle, where it rises clear of the home's side buttons even on a narrow phone.
    refs.FloaterContainer = toast.Named("Floater").Wide(1120).At(0, -320).AsColumn({.Padding = {56, 44, 56, 48}});
    refs.Floater = widgets::Paragraph(toast, "", ink::White, textsize::Body);
    // Covers the whole toast, and stays hidden unless `Float` gets a reading time.
    refs.Dismiss = ui::AddButton(toast, "Dismiss").Stretch().Hidden();
}

const ViewTemplate<GameFloaterView> Registration{Views::GameFloaterView, BuildGameFloater};

} // namespace

void GameFloaterView::Initialize() {
    // Has to be read before the first `Float` moves the container.
    _defaultPosition = _viewRefs.FloaterContainer->AnchoredPosition();
    _viewRefs.Dismiss->OnClick.Subscribe(*this, [this] { FadeAway(); });
}

void GameFloaterView::Show(const std::any& model) {
    const auto& data = ModelAs<FloaterData>(model);
    BaseResourceView::Show(model);
    _viewRefs.Floater->SetText(data.Text);
    // The last toast left the container where its rise ended. Without this reset, the next one
    // without a custom position would start from there and climb higher each time.
    _viewRefs.FloaterContainer->SetAnchoredPosition(_defaultPosition);
    Float(data.IsCustomPosition ? data.Position : _viewRefs.FloaterContainer->Position(), Rise, data.ReadSeconds);
}

void GameFloaterView::Float(Vec3 start, float rise, float readSeconds) {
    ui::Node& toast = *_viewRefs.FloaterContainer;
    toast.SetPosition(start);
    toast.Group().SetAlpha(0);
    // Set on every start, since `FadeAway` switches the button off.
    _viewRefs.Dismiss->SetActive(readSeconds > 0);

    _floaterSequence.Kill();
    // The rise runs alongside the fade-in, and the hold takes what is left of `readSeconds` after
    // the rise and the fade-out. The total is thus `readSeconds`, if the rise lasts at least as
    // long as a fade and the hold is not cut to its minimum. With `readSeconds` at 0 the
    // difference is negative, and the hold becomes `FadeSeconds`.
    _floaterSequence = tween::Sequence(WhileShown())
                           .Unscaled()
                           .Append(tween::Fade(toast.Group(), 1, FadeSeconds).Ease(Ease::Linear))
                           .Join(tween::MoveY(toast, start.y + rise, RiseSeconds).Ease(Ease::Linear))
                           .AppendInterval(std::max(readSeconds - RiseSeconds - FadeSeconds, FadeSeconds))
                           .Append(tween::Fade(toast.Group(), 0, FadeSeconds).Ease(Ease::Linear))
                           .OnComplete([this] { Dismiss(); });
}

void GameFloaterView::FadeAway() {
    // Goes first, so that a second tap cannot start the fade again.
    _viewRefs.Dismiss->SetActive(false);
    _floaterSequence.Kill();
    _floaterSequence = tween::Sequence(WhileShown())
                           .Unscaled()
                           .Append(tween::Fade(_viewRefs.FloaterContainer->Group(), 0, FadeSeconds).Ease(Ease::Linear))
                           .OnComplete([this] { Dismiss(); });
}

void GameFloaterView::Dismiss() {
    // A toast that was restarted is listed once for each start.
    IUISystem& ui = Systems().UISystem();
    // The count is read once, so hiding views does not shorten the loop.
    for (int left = ui.GetOpenViewsCount(); left > 0; --left) {
        ui.HideView(Views::GameFloaterView);
    }
}

} // namespace velkit

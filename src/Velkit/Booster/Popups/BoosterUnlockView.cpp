/*
 * Fills the unlock popup with a booster's picture and texts, and runs its entrance and exit. Show
 * keeps the model, because CloseView needs its booster and callback later. On the way in the claim
 * button is first hidden, then visible but dead, then tappable.
 */
#include "Velkit/Booster/Popups/BoosterUnlockView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float ShrunkButtonScale = 0.7f;
/// Long enough to read it: a tap that was meant for the board must not dismiss it.
constexpr float ClaimableAfterSeconds = 1.3f;

} // namespace

void BoosterUnlockView::Show(const std::any& model) {
    _viewData = ModelAs<BoosterUnlockViewData>(model);
    BaseFullScreenView::Show(model);

    const BoosterViewConfig& config = _viewData.Booster->ViewConfig();
    _viewRefs.BoosterImage->SetSprite(config.BoosterUnlockPopupSprite);
    _viewRefs.BoosterName->SetTextData(config.BoosterNameTextData);
    _viewRefs.BoosterDescription->SetTextData(config.DetailedDescription);

    BaseButton& claim = *_viewRefs.ClaimButton;
    // Reset at each show, since the last closing left the button shrunk and dead.
    claim.SetActive(false);
    claim.SetInteractable(false);
    EnterWith([&] {
        // The times count from the start of the sequence: the button appears at 0.2 seconds, is
        // full size at 0.4 and takes taps from 1.3.
        tween::Sequence(WhileShown())
            .Append(tween::Fade(_viewRefs.Fader, 1, 0.3f).From(0.0f).Ease(Ease::Linear))
            .InsertCallback(0.2f, [&claim] { claim.SetActive(true); })
            .Insert(0.2f, tween::Scale(claim, 1, 0.2f).From(ShrunkButtonScale).Ease(Ease::OutBack))
            .InsertCallback(ClaimableAfterSeconds, [&claim] { claim.SetInteractable(true); });
    });
}

void BoosterUnlockView::InitializeButtons() {
    OnTap(_viewRefs.ClaimButton, [this] { CloseView(); });
}

void BoosterUnlockView::CloseView() {
    BaseButton& claim = *_viewRefs.ClaimButton;
    // Goes dead first, so that a second tap during the exit cannot run all this again.
    claim.SetInteractable(false);
    // The booster is told first, then the callback and the events follow, all while the popup is
    // still on screen. It is hidden 0.25 seconds later, when the fade that starts at 0.15 is over.
    _viewData.Booster->UnlockPopupShown();
    InvokeOnce(_viewData.Callback);
    EventManager::DoFireUpdateBoosterInventoryEvent();
    EventManager::DoFireShowBoosterTutorialEvent(_viewData.Booster->BoosterType());

    tween::Sequence(WhileShown())
        .Append(tween::Scale(claim, ShrunkButtonScale, 0.2f).Ease(Ease::InBack))
        .Insert(0.15f, tween::Fade(_viewRefs.Fader, 0, 0.1f).Ease(Ease::Linear))
        .OnComplete([] { Systems().UISystem().HideView(Views::BoosterUnlock); });
}

} // namespace velkit

/*
 * Runs the piggy bank's full screen, from its entrance to the break that closes it. Show resets
 * what an earlier break faded or locked and then fills in the values from the piggy system, while
 * AnimateIn brings in the parts left transparent. A tap on the break button reaches
 * PiggyBreakCard, which starts the purchase or shows a hint. A purchase that succeeds comes back
 * through PurchaseSucess, which starts the break animation before the system breaks the piggy.
 */
#include "Velkit/LiveOps/PiggyBank/PiggyView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/IAPOffers/Kinds/PiggyBankOfferSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/UISystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

// The button is greyed but still takes taps while the piggy is not ready, so the check has to be
// made here.
void PiggyBreakCard::BuyItem() {
    if (Systems().LiveOpsSystem().Get<PiggyBankSystem>().IsBreakableOrFull()) {
        BaseIAPView::BuyItem();
        return;
    }
    PlayButtonImpact();
    Systems().UISystem().ShowView(
        {Views::GameFloaterView, FloaterData{.Text = Localized(LocalizedTextKeys::PiggyBank_Floater)}});
    // A cast to a reference throws std::bad_cast on a mismatch. The layout gives the card a
    // BaseButton, as this needs.
    dynamic_cast<BaseButton&>(*Refs().BuyButton).Motion().PlayDeadAnimation();
}

void PiggyView::InitializeButtons() {
    _viewRefs.InfoButton->OnClick.Subscribe(*this, [this] { UseClicked(); });
    OnTap(_viewRefs.CloseButton, [this] {
        Close();
        MoveHomeOn();
    });
}

void PiggyView::MoveHomeOn() {
    Systems().PopupSystem().ViewClosed({Views::PiggyView});
}

void PiggyView::UseClicked() {
    PlayButtonImpact();
    Systems().UISystem().ShowView({Views::PiggyInfoView});
}

void PiggyView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    // Must come before UpdateView and the entrance, since the same nodes may still be transparent
    // from an earlier break.
    ResetValues();
    UpdateView();
    ShowTutorial();
    if (Piggy().IsBreakableOrFull()) {
        Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "piggy_offer", "null");
    }
}

void PiggyView::AnimateIn() {
    // The corner buttons fade in once the rest has come in, and are still the view's entrance.
    const auto fadeInCorners = [this] {
        EnterWith([this] {
            tween::Fade(_viewRefs.CloseButton->Group(), 1, 0.6f).Owner(WhileShown());
            tween::Fade(_viewRefs.InfoButton->Group(), 1, 0.6f).Owner(WhileShown());
        });
    };
    _viewRefs.Heading->Scaled(0);
    // An entrance still running would go on scaling the heading and fading the card alongside the
    // new one.
    _animateInSeq.Kill();
    // The heading settles at 0.45 s, but the card's fade runs from 0.15 s to 0.75 s, so the corner
    // buttons start to fade in at 0.75 s.
    _animateInSeq = tween::Sequence(WhileShown())
                        .Append(tween::Scale(_viewRefs.Heading, 1.15f, 0.3f).Ease(Ease::OutCubic))
                        .Append(tween::Scale(_viewRefs.Heading, 1.0f, 0.15f).Ease(Ease::InOutQuad))
                        .Insert(0.15f, tween::Fade(_viewRefs.IAPView->Root().Group(), 1, 0.6f))
                        .OnComplete(fadeInCorners);
}

// Shared by the break, which fades these parts out, and by ResetValues, which brings them back. A
// part added here is covered by both.
std::vector<Ref<ui::Node>> PiggyView::PartsHiddenByBreak() const {
    return {_viewRefs.PiggyCanvas, _viewRefs.CoinProgressBarCanvas, _viewRefs.TagLine, _viewRefs.IAPView->Root()};
}

void PiggyView::ResetValues() {
    for (const Ref<ui::Node>& part : PartsHiddenByBreak()) {
        part->Group().SetAlpha(1);
    }
    _viewRefs.MainContainer->Group().SetAlpha(1);
    // Comes after the loop, which has just set the card to 1 with the other parts. AnimateIn fades
    // it in from 0.
    _viewRefs.IAPView->Root().Group().SetAlpha(0);
    _viewRefs.CloseButton->Group().SetAlpha(0);
    _viewRefs.InfoButton->Group().SetAlpha(0);
    _viewRefs.BreakOverlay->SetActive(false);
    _viewRefs.Confetti->SetActive(false);
    _viewRefs.BreakButton->SetInteractable(true);
}

void PiggyView::UpdateView() {
    const bool isReady = Piggy().IsBreakableOrFull();
    _viewRefs.MaxCapacityText->SetText(std::to_string(Piggy().CurrentPiggyData().MaxCapacity));
    SetCoins();
    SetTooltip();
    SetBreakButtonState(isReady);
    _viewRefs.TagLine->SetActive(isReady);
    _viewRefs.FreeTagContainer->SetActive(isReady && Piggy().IsFreePiggyAvailable());
    _viewRefs.PiggyBreakAnimator->Play(isReady ? "PiggyFull" : "PiggyIdle");
}

float PiggyView::BarPosition(int coins) const {
    // On a fill 1000 wide, a share of 0.75 gives 250, right of the middle, and a share of 0 gives
    // -500, the left end.
    return (Piggy().CurrentPiggyData().ShareOf(coins) - 0.5f) * _viewRefs.ProgressBarImage->Width();
}

void PiggyView::SetCoins() {
    const int coins = Piggy().CurrentCoinsInPiggy();
    // Read before the new count is stored below. If 300 was shown last and the piggy holds 450,
    // the bar grows from 300. If it holds fewer than last time, the bar starts at the present
    // count and does not move.
    const int shown = std::min(_prevCoinsInPiggy.GetValue(), coins);
    const PiggyBankCustomData& piggy = Piggy().CurrentPiggyData();
    const Ref<ui::Node> flare = _viewRefs.ProgressFlare;
    // Stored before the bar has grown, so leaving early does not replay the growth on the next
    // visit.
    _prevCoinsInPiggy.SetValue(coins);
    _viewRefs.ProgressBarText->SetText(std::to_string(coins));
    _viewRefs.ProgressBarImage->SetFillAmount(piggy.ShareOf(shown));
    flare->SetAnchoredX(BarPosition(shown));
    flare->SetActive(shown < coins && coins > 0);
    if (shown < coins) {
        tween::Sequence(WhileShown())
            .Append(tween::Fill(_viewRefs.ProgressBarImage, piggy.ShareOf(coins), 1).Ease(Ease::OutCubic))
            .Join(tween::AnchoredMoveX(flare, BarPosition(coins), 1).Ease(Ease::OutCubic))
            .OnComplete([flare] { flare->SetActive(false); });
    }
}

void PiggyView::SetTooltip() {
    const PiggyBankCustomData& piggy = Piggy().CurrentPiggyData();
    _viewRefs.Tooltip->SetActive(piggy.IsBreakPointEnabled);
    _viewRefs.Tooltip->SetAnchoredX(BarPosition(piggy.BreakPoint));
    _viewRefs.TooltipText->SetText(std::to_string(piggy.BreakPoint));
}

void PiggyView::SetBreakButtonState(bool isBreakableOrFull) {
    BaseButton& button = *_viewRefs.BreakButton;
    button.SetColor(isBreakableOrFull ? UIColor::Green : UIColor::Grey);
    _viewRefs.ButtonGoldBorder->SetActive(isBreakableOrFull);
    if (isBreakableOrFull) {
        button.Motion().PlayDefaultAnimation();
    } else {
        button.Motion().PlayDeadAnimation();
    }

    const bool isFree = Piggy().IsFreePiggyAvailable();
    const auto offers = Systems().IAPOffersSystem().Get<PiggyBankOfferSystem>().GetCurrentAvailableOffers();
    const IAPInteractionData context{IAPInteractionContext::FullScreenOffer,
                                     std::string(NameOf(IAPOfferTriggerContext::PiggyBank))};
    // The order of the list matters: the first offer is taken for a free break and the second for
    // a paid one. at() throws std::out_of_range if the list is too short.
    const BaseIAPViewData& offer = offers.at(isFree ? 0 : 1);
    _viewRefs.IAPView->Initialize(context, offer, *this);
    _viewRefs.IAPView->Show(context, offer);
    button.Price->SetActive(!isFree);
}

void PiggyView::ShowTutorial() {
    if (!Piggy().CanShowTutorial()) {
        return;
    }
    // Recorded before the wait of 0.5 s, so the tutorial counts as shown even if the screen closes
    // before the mask appears.
    Piggy().TutorialShown();
    tween::DelayedCall(WhileShown(), 0.5f, [this] {
        const TutorialMaskViewData mask{
            .MaskHandler = *this, .AnimationType = TutorialAnimationType::Arrow, .ArrowOffset = {300, 0, 0}};
        Systems().UISystem().ShowView({Views::TutorialMaskView, mask});
    });
}

void PiggyView::PurchaseSucess(const std::vector<GameReward>& /*rewards*/, Vec3 /*position*/) {
    PlayButtonImpact();
    // A slow store may answer after the player has left the screen.
    if (Systems().UISystem().IsViewActive(ViewType())) {
        // The count is read before BreakPiggy and passed by value, since the coins fly a second
        // later.
        PlayBreakAnimation(Piggy().CurrentCoinsInPiggy());
    }
    // Runs whether or not the screen is still open, so a late answer from the store breaks the
    // piggy too.
    Piggy().BreakPiggy();
    // The next piggy's bar then grows from zero rather than from the broken one's count.
    _prevCoinsInPiggy.SetValue(0);
}

void PiggyView::PlayBreakAnimation(int coinsEarned) {
    const auto flyCoins = [this, coinsEarned] {
        Systems().RewardAnimationSystem().PlayCurrencyAnimation({.Count = coinsEarned, .MaxCoins = 20},
                                                                Piggy().PiggyBankConfigs().RewardAnimationConfigs);
    };
    _viewRefs.BreakButton->SetInteractable(false);
    _viewRefs.BreakOverlay->SetActive(true);
    _viewRefs.OverlayPiggyBreakAnimator->SetTrigger("Break");
    // Stops an unfinished entrance, which would fade the card back in against the fade out below.
    _animateInSeq.Kill();
    _breakAnimationSequence.Kill();
    _breakAnimationSequence = tween::Sequence(WhileShown());
    for (const Ref<ui::Node>& part : PartsHiddenByBreak()) {
        _breakAnimationSequence.Insert(0, tween::Fade(part->Group(), 0, 0.2f).Ease(Ease::Linear));
    }
    // The parts are gone at 0.2 s and the halves come to rest at 0.95 s. The coins fly at 1 s as
    // everything starts to fade, and the screen closes at 2 s.
    _breakAnimationSequence.InsertCallback(0.1f, [this] { _viewRefs.Confetti->SetActive(true); })
        .InsertCallback(1, flyCoins)
        .Insert(1, tween::Fade(_viewRefs.MainContainer->Group(), 0, 1).Ease(Ease::Linear))
        .OnComplete([this] {
            Close();
            MoveHomeOn();
        });
}

} // namespace velkit

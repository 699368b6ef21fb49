/*
 * Dresses the season's small popups in the current look and passes the player's answers on to the
 * pass. The invitation joins through EventJoined. The bank and reward screens mark their claims as
 * they go away and then call CheckForTransition, so the next season waits until both are settled.
 */
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassPopups.h"

#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassViewData.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void BattlePassJoinView::Show(const std::any& model) {
    BaseLiveOpsJoinView::Show(model);
    const BattlePassSeasonalThemeConfigs& look = TheBattlePass().Look();
    _viewRefs.Heading->SetTextData(look.Title);
    _viewRefs.BackgroundImage->SetSprite(look.PopupScene);
    _viewRefs.Collectable->SetSprite(look.CollectableIcon);
    _viewRefs.JoinInfoText->SetTextData(look.AboutCollectable(TheBattlePass().LiveOpsTextsData().JoinInfoTextData.Key));
}

void BattlePassJoinView::ShowLiveOpsView() {
    // Joins before the screen opens, so the season has been told to start for the player by the
    // time its tiers are shown.
    TheBattlePass().EventJoined();
    Systems().UISystem().ShowView({Views::BattlePassView, BattlePassViewData{.IsFirstOpen = true}});
}

void BattlePassJoinView::OnCloseButtonClicked() {
    BaseLiveOpsJoinView::OnCloseButtonClicked();
    // The invitation is also opened from the button, outside home's queue.
    Systems().PopupSystem().ViewClosed({Views::BattlePassJoinView});
}

void BattlePassInfoView::Show(const std::any& model) {
    // Assigned on each Show, so a callback from an earlier opening is replaced.
    _onClose = ModelOr<Action>(model);
    BaseLiveOpsInfoView::Show(model);
    const BattlePassSeasonalThemeConfigs& look = TheBattlePass().Look();
    _viewRefs.Heading->SetTextData(look.Title);
    _viewRefs.CollectibleIcon->SetSprite(look.CollectableIcon);
    _viewRefs.CollectText->SetTextData(look.AboutCollectable(Key::BattlePassInfoView_Collect));
}

void BattlePassFinishView::Show(const std::any& model) {
    BaseLiveOpsFinishView::Show(model);
    const BattlePassSeasonalThemeConfigs& look = TheBattlePass().Look();
    _viewRefs.Heading->SetTextData(look.Title);
    _viewRefs.BackgroundImage->SetSprite(look.PopupScene);
}

void BattlePassFinishView::InitializeButtons() {
    BaseLiveOpsFinishView::InitializeButtons();
    OnTap(_viewRefs.ContinueButton, [this] { OnCloseButtonClicked(); });
}

void BattlePassClaimBankView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    _viewRefs.BankBalanceText->SetText(std::to_string(TheBattlePass().BattlePassAccessSystem().BankBalance()));
}

void BattlePassClaimBankView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] {
        // Claim-all pays the bank too, should it have come first.
        if (BattlePassAccessSystem& access = TheBattlePass().BattlePassAccessSystem(); access.CanClaimBankBalance()) {
            Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, access.BankBalance(),
                                                   GameItemSource::BattlePass);
        }
        Close();
    });
}

void BattlePassClaimBankView::Hide() {
    BaseFullScreenView::Hide();
    // Outside Reward the bank may already be the next season's, and must not be marked as claimed.
    if (TheBattlePass().IsInRewardState()) {
        TheBattlePass().BattlePassAccessSystem().ClaimedBankBalance();
        TheBattlePass().CheckForTransition();
    }
    // Stands outside the check, so the popups queued behind this one go on in every state.
    Systems().PopupSystem().ExecutePopupsQueue(Views::BattlePassClaimBankView);
}

void BattlePassClaimRewardView::Show(const std::any& model) {
    BaseLiveOpsClaimRewardsView::Show(model);
    _viewRefs.TitleText->SetTextData(TheBattlePass().Look().Title);
}

void BattlePassClaimRewardView::OnCloseView() {
    // In any other state the claims are the next season's.
    if (TheBattlePass().IsInRewardState()) {
        // Marked first, because CheckForTransition stays in Reward as long as a claim is open.
        TheBattlePass().BattlePassAccessSystem().ClaimedAllRewards();
        TheBattlePass().CheckForTransition();
    }
}

} // namespace velkit

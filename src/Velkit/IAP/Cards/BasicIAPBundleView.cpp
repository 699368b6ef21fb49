/*
 * Fills a bundle card with the entry it sells, and takes a timed card away when its offer ends.
 * Show redraws only for another entry, whichever call drew the last one, while the timed card also
 * restarts its countdown at each Show and stops it in Hide.
 */
#include "Velkit/IAP/Cards/BasicIAPBundleView.h"

#include "Velkit/IAP/Cards/BasicSingleIAPView.h"

namespace velkit {

void BasicIAPBundleView::Show(const IAPInteractionData& context, const BaseIAPViewData& data) {
    BaseIAPView::Show(context, data);
    // Compares addresses, not contents: an entry changed in place isn't drawn again.
    if (_shownEntry != &Entry()) {
        InitializeView();
    }
}

void BasicIAPBundleView::InitializeView() {
    _shownEntry = &Entry();
    BundleName->SetTextData(Entry().Title);
    UpdateTag();
    if (const auto* configs = dynamic_cast<const IAPBundleViewConfigs*>(&ViewConfigs()); configs && TopImage) {
        TopImage->Paint(configs->TopImageTopStrokeColor, configs->TopImageColor, configs->TopImageBottomStrokeColor);
        RewardsContainer->SetRgb(configs->TopImageBottomStrokeColor);
        CoinMark->SetActive(Entry().Rewards.at(0).RewardType == RewardType::Coin);
    }

    // The main view stands outside this container, so it survives and is only filled anew.
    RewardsContainer->DestroyChildren();
    for (const GameReward& reward : Entry().Rewards) {
        // Rewards A, B and C put A in the main view and B and C in the row; without a main view,
        // all three go in the row.
        const bool isMain = MainRewardView && &reward == &Entry().Rewards.front();
        RewardView& view = isMain ? *MainRewardView : widgets::RewardItem(*RewardsContainer, RewardItemSize);
        ShowCardReward(view, reward, ViewConfigs(), isMain);
    }
}

void TimedIAPBundleView::Show(const IAPInteractionData& context, const BaseIAPViewData& data) {
    BasicIAPBundleView::Show(context, data);
    SetState(true);
    _countdown.Start(*Timer, data.TimeLeft, [this] { Hide(); });
}

void TimedIAPBundleView::Hide() {
    SetState(false);
    _countdown.Stop();
}

void TimedIAPBundleView::PurchaseSuccessfull(const IAPPurchaseResponseData& response) {
    if (!response.IsIAPAvailable) {
        Hide();
    } else if (response.CanUpdateIAPViewData) {
        Show(_Context, response.IAPViewData);
    }
}

} // namespace velkit

/*
 * Carries one purchase at a time from request to rewards. ProcessPurchase stores the request and
 * starts the store, ad or free path; the store and ad paths finish later through callbacks that
 * read the stored entry. Success and failure both take the card out of the request, so it hears a
 * single final outcome.
 */
#include "Velkit/IAP/IAPLifeCycle.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"

namespace velkit {
namespace {

void LogInteraction(std::string_view action, std::string_view placement, std::string_view type) {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, placement, type);
}

} // namespace

void IAPLifeCycle::ProcessPurchase(const IAPPurchaseRequestData& request, const IAPInteractionData& context) {
    // Stored before anything starts, because the callbacks depend on it. A new request replaces
    // the previous one, and its entry must not be null.
    _iAPInProcess = request;
    const IAPData& entry = *request.MonetizationData;
    switch (entry.BuyingType) {
    case BuyingType::Inapp:
        Systems().IAPSystem().PurchaseProduct(entry.ProductId(), *this, context);
        LogInteraction("click", entry.ProductId(), "iap");
        break;
    case BuyingType::RV:
        ShowRewardedAd(entry);
        LogInteraction("click", entry.Name, "rv");
        break;
    case BuyingType::Free:
        Systems().RewardSystem().GiveRewards(entry.Rewards, RewardSourceType::free_gift);
        AnnounceSuccess();
        break;
    }
}

void IAPLifeCycle::ShowRewardedAd(const IAPData& entry) {
    // The entry needs at least one reward, since at(0) throws on an empty list.
    Systems().AdSystem().ShowRewardedAd({.Placement = entry.Name,
                                         .CallBack = Bind(*this, [this](bool watched) { AdShown(watched); }),
                                         .InterstitialPlacement = InterstitialPlacement::Home,
                                         .CanShowOfferOnClose = true,
                                         .Reward = {RewardType::Coin, entry.Rewards.at(0).Amount}});
}

void IAPLifeCycle::AdShown(bool watched) {
    // The card hears that the ad is over whether or not it was watched; rewards and success need a
    // full watch.
    PurchaseProcessed();
    if (const IAPData* entry = IAPInProcessData(); entry && watched) {
        Systems().RewardSystem().GiveRewards(entry->Rewards, RewardSourceType::none);
        AnnounceSuccess();
        LogInteraction("success", entry->Name, "rv");
    }
}

void IAPLifeCycle::PurchaseProcessed() {
    if (_iAPInProcess.IAPResponse) {
        _iAPInProcess.IAPResponse->PurchaseProcessed();
    }
}

IAPPurchaseResponseData IAPLifeCycle::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    const IAPData& entry = *_iAPInProcess.MonetizationData;
    // The card hears first, and a failure inside it is contained so that the rewards below are
    // still given.
    AnnounceSuccess();
    Systems().RewardSystem().GiveRewards(entry.Rewards, RewardSourceType::none);
    return IAPPurchaseResponseData(true);
}

void IAPLifeCycle::PurchaseFailed() {
    // Cleared before the call, so that a retry started by the card keeps its own response.
    if (const Ref<IIAPResponse> card = std::exchange(_iAPInProcess.IAPResponse, nullptr)) {
        card->PurchaseFailed();
    }
}

/// Neither a card that has gone nor a screen that fails may cost the player what was paid for.
void IAPLifeCycle::AnnounceSuccess() {
    if (const Ref<IIAPResponse> card = std::exchange(_iAPInProcess.IAPResponse, nullptr)) {
        Guarded([&] { card->PurchaseSucceeded(); });
    } else if (_iAPInProcess.MonetizationData->IsInapp()) {
        // With no card left, a store purchase is still reported by its product id, while the other
        // two kinds end without notice.
        Systems().IAPSystem().PurchaseRecovered(_iAPInProcess.MonetizationData->ProductId());
    }
}

} // namespace velkit

#pragma once

#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct BuyItemPopupRefs : BasePopUpViewRefs {
    Ref<ui::Image> ItemImage;
    Ref<AdaptiveText> Message;
    Ref<BaseButton> PayButton;
    Ref<BaseButton> ViewRVButton;
    Ref<velkit::CurrencyView> CurrencyView;
};

/// What the popups that sell a booster and a power-up share: one item, for coins or for a rewarded ad.
class BuyItemPopup : public BasePopUpView<BuyItemPopupRefs> {
public:
    void Hide() override;

protected:
    struct Offer {
        Sprite Picture;
        TextData Name;
        int Cost = 0;
        int AmountOnCoins = 0;
        int AmountOnRv = 0;
        bool CanPurchaseFromCoins = false;
        bool CanPurchaseFromRv = false;
        /// For analytics.
        std::string Placement;
    };

    /// Shows the popup.
    void Present(const Offer& offer);
    void Log(std::string_view action, std::string_view type) const;
    /// `onWatched` runs only for an ad that was watched to its end.
    void WatchAd(const std::string& placement, const GameReward& reward, Action onWatched);
    /// Runs the counter down and then `buy`. No other tap is taken meanwhile.
    void CountDown(int cost, Action buy);

private:
    std::string _placement;
};

/// Lays such a popup out. `message` takes the item's name.
void BuildBuyItemPopup(ui::Node& root, BuyItemPopupRefs& refs, Key heading, Key message);

} // namespace velkit

#pragma once

#include "Velkit/IAP/BaseIAPView.h"

namespace velkit {

/// A button that sells the pass, and refuses to once the season is over: the purchase would go with the season.
class BattlePassBuyView : public BaseIAPView {
public:
    void BuyItem() override;
};

/// The pass as a card in the season's look, for the shop and the offer carousels.
class BattlePassIAPCardView : public BattlePassBuyView {
public:
    /// 596 units tall and 1312 wide; it may be narrowed to 1200.
    static BattlePassIAPCardView& Create(Node& parent);

private:
    static void Build(ui::Node& root, BattlePassIAPCardView& card);

    void OnEnable() override;
    void PurchaseSuccessfull(const IAPPurchaseResponseData& response) override;

    Ref<Slab> _background;
    Ref<ui::Image> _rewardBGImage;
    Ref<AdaptiveText> _titleText;
};

} // namespace velkit

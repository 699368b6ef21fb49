#pragma once

#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/Market/MarketViewModel.h"
#include "Velkit/Market/PacksViewController.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Theme/ThemeData.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/ui/scroll/ScrollArea.h"

namespace velkit {

struct MarketViewThemeConfigs {
    explicit MarketViewThemeConfigs(const ThemeData& theme)
        : HeaderImg(theme.IsDark() ? "shop/awning_dark" : "shop/awning"),
          BgColor{theme[Role::Sky], theme[Role::Horizon]} {}

    Sprite HeaderImg;
    ui::Gradient BgColor;
};

struct MarketViewRefs : BaseFullScreenViewRefs {
    /// The panel that slides.
    Ref<ui::Node> Container;
    Ref<ui::Graphic> BgImg;
    Ref<ui::Image> HeaderImg;
    Ref<BaseButton> CloseBtn;
    /// Takes the touches while the shop slides away.
    Ref<ui::Node> Blocker;
    Ref<ui::ScrollArea> Scroller;

    // The shelves, from the top.
    Ref<ui::Node> OffersShelf;
    Ref<ui::Node> BundlesShelf;
    Ref<ui::Node> PacksShelf;
    Ref<ui::Node> GiftShelf;
    // The room left under the scroller.
    float ScrollPositionForMainMenu = 0;
    float ScrollPositionForGameplay = 0;

    Ref<velkit::RewardAnimationController> RewardAnimationController;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<LivesPanelView> LivesView;
};

/// The shop, as a page of the game menu (`Market`) or over another screen (`Shop`). A card is made when its offer
/// first appears, and is hidden while there is none.
class MarketView : public BaseFullScreenView<MarketViewRefs>,
                   public IIAPViewContainer,
                   public ILivesPanelHandler,
                   public IThemeState {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    /// As a page of home's menu, only while it is the page in view.
    bool IsEntering() const override;
    void InitializeVariables(const MarketViewModel& model);
    static bool IsFreeDailyGiftAvailable();

    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) override;
    void OnLivesRefilled() override;
    void ApplyTheme(ThemeType theme) override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void AnimateIn() override {}

    void RefreshOffers();
    void RefreshBundles();
    void RefreshAdRemoval();
    void RefreshCard(Ref<BaseIAPView>& card, const BaseIAPViewData& offer, Node& shelf,
                     const Template<BaseIAPView>& make);
    void HideEmptyShelves();

    void ArriveAsPage();
    void SlideIn();
    void SlideOut();

    bool _isOpenFromMainMenu = false;
    IAPInteractionData _interactionData;
    Action _onHiddenCallback;
    Scope _animations;

    Ref<BaseIAPView> _battlePassOffer;
    Ref<BaseIAPView> _limitedOffer;
    Ref<BaseIAPView> _oneTimeOffer;
    std::vector<Ref<BaseIAPView>> _offers;
    Ref<BaseIAPView> _removeAds;
    Ref<BaseIAPView> _noAdsBundle;
    std::vector<Ref<PacksViewController>> _packsViewControllers;
    Ref<BaseIAPView> _freeDailyGiftIAPView;
};

} // namespace velkit

/*
 * Shows the shop either as a page beside the home page or as a screen that slides in over the
 * game. Pack sections are built once in Initialize; other cards are made when their offer first
 * turns up and are then reused. Each Show asks the market system afresh, refreshes the cards,
 * hides shelves without any and only then starts the entrance. Slides, the card's pulse and the
 * scroll to the gift share the _animations scope, so one reset stops them all.
 */
#include "Velkit/Market/MarketView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuView.h"
#include "Velkit/IAP/Cards/CardLayouts.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/LiveOps/BattlePass/BattlePassViewData.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Market/IMarketSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float SlideSeconds = 0.6f;
constexpr float SlideInDistance = 2900;
constexpr float SlideOutDistance = 3500;
// At normal speed this is 0.15 s more than the slide, so the panel is out of sight before the view
// closes.
constexpr float CloseDelaySeconds = 0.75f;

IMarketSystem& Market() {
    return Systems().MarketSystem();
}

BaseIAPView& MakeBundle(Node& shelf) {
    return cards::Bundle(shelf);
}

} // namespace

void MarketView::InitializeVariables(const MarketViewModel& model) {
    _onHiddenCallback = model.OnHiddenCallback;
    _isOpenFromMainMenu = model.IsOpenFromMainMenu;
    _interactionData = {IAPInteractionContext::Market, model.IAPOfferTriggerContext};
}

void MarketView::Initialize() {
    BaseFullScreenView::Initialize();
    for (const auto& [type, packs] : Market().GetMarketPacks()) {
        _packsViewControllers.emplace_back(PacksViewController::Create(*_viewRefs.PacksShelf))
            ->Initialize(_interactionData, packs, type, *this);
    }
    _viewRefs.RewardAnimationController->Initialize();
    _viewRefs.Scroller->OnPressed.Subscribe(*this, [this] {
        // The player's finger wins over the scroll to the gift.
        if (_isOpenFromMainMenu) {
            // Only as a page: on the separate screen this scope also holds the slide-in, and a
            // reset would stop the panel halfway.
            _animations.Reset();
        }
    });
}

void MarketView::InitializeButtons() {
    OnTap(_viewRefs.CloseBtn, [this] { SlideOut(); });
}

void MarketView::Show(const std::any& model) {
    // The pointer form of any_cast gives null for another model instead of throwing; the mode and
    // interaction data of the last showing then stay in force.
    if (const auto* variables = std::any_cast<MarketViewModel>(&model)) {
        InitializeVariables(*variables);
        if (const std::string& trigger = variables->IAPOfferTriggerContext;
            trigger != NameOf(IAPOfferTriggerContext::MainMenu)) {
            Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "shopView_" + trigger, "null");
        }
    }
    BaseFullScreenView::Show(model);
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*_viewRefs.RewardAnimationController);
    FollowTheme(*this);
    _viewRefs.LivesView->Show(*this);
    _viewRefs.CurrencyView->Show();
    const float inset = _isOpenFromMainMenu ? _viewRefs.ScrollPositionForMainMenu : _viewRefs.ScrollPositionForGameplay;
    _viewRefs.Scroller->SetOffsets({0, inset}, _viewRefs.Scroller->OffsetMax());
    _viewRefs.CloseBtn->SetActive(!_isOpenFromMainMenu);
    // SlideOut leaves the blocker on, and without this a reopened shop would take no taps.
    _viewRefs.Blocker->SetActive(false);

    RefreshOffers();
    RefreshBundles();
    RefreshAdRemoval();
    for (const Ref<PacksViewController>& section : _packsViewControllers) {
        section->Show(_interactionData);
    }
    RefreshCard(_freeDailyGiftIAPView, Market().GetDailyGift(), *_viewRefs.GiftShelf, cards::DailyGift);
    // This has to follow the refreshes, as it goes by which cards they left active.
    HideEmptyShelves();

    _animations.Reset();
    _viewRefs.Scroller->SetOffset(0);
    EnterWith([this] {
        if (_isOpenFromMainMenu) {
            ArriveAsPage();
        } else {
            SlideIn();
        }
    });
}

bool MarketView::IsEntering() const {
    // A page beside the one in view comes in unseen, and its scroll down to the gift would hold up every tap at home.
    return BaseFullScreenView::IsEntering() &&
           (!_isOpenFromMainMenu || Systems().UISystem().GetView(Views::GameMenu).As<GameMenuView>().CurrentIndex() ==
                                        GameMenuView::MarketPage);
}

void MarketView::Hide() {
    BaseFullScreenView::Hide();
    _animations.Reset();
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*_viewRefs.RewardAnimationController);
    _viewRefs.LivesView->Hide();
    _viewRefs.CurrencyView->Hide();
    for (BaseIAPView* card : GetNode().FindAllInChildren<BaseIAPView>()) {
        card->Hide();
    }
    InvokeOnce(_onHiddenCallback);
}

void MarketView::RefreshOffers() {
    Node& shelf = *_viewRefs.OffersShelf;
    const auto passes = Market().GetBattlePassOffer();
    // An empty list becomes a blank offer, which hides the card. The factory is called only for a
    // real offer, so its passes.front() is not reached when the list is empty.
    RefreshCard(_battlePassOffer, passes.empty() ? BaseIAPViewData{} : passes.front(), shelf,
                [&](Node& parent) -> BaseIAPView& { return cards::FromConfigs(parent, passes.front()); });
    RefreshCard(_limitedOffer, Market().GetLimitedMarketOffer(), shelf, cards::TimedBundle);
    RefreshCard(_oneTimeOffer, Market().GetOneTimeOffer(), shelf, MakeBundle);
}

void MarketView::RefreshBundles() {
    const auto bundles = Market().GetAvailableOffers();
    // The list grows but does not shrink. If three bundles were shown and one is left, slot 0
    // shows it, while slots 1 and 2 get blank offers and hide their cards for later use.
    _offers.resize(std::max(_offers.size(), bundles.size()));
    for (std::size_t i = 0; i < _offers.size(); ++i) {
        RefreshCard(_offers[i], i < bundles.size() ? bundles[i] : BaseIAPViewData{}, *_viewRefs.BundlesShelf,
                    MakeBundle);
    }
}

// Called after RefreshBundles, so that these two cards stand below the bundles on the shelf they
// share.
void MarketView::RefreshAdRemoval() {
    RefreshCard(_removeAds, Market().GetRemoveAdsOffer(), *_viewRefs.BundlesShelf, cards::RemoveAds);
    RefreshCard(_noAdsBundle, Market().GetNoAdsBundleOffer(), *_viewRefs.BundlesShelf, MakeBundle);
}

/// Cards stand on a shelf in the order in which they are refreshed.
void MarketView::RefreshCard(Ref<BaseIAPView>& card, const BaseIAPViewData& offer, Node& shelf,
                             const Template<BaseIAPView>& make) {
    // The card is built for the first offer in its slot; later offers reuse it through Show, and
    // the factory is not asked again.
    if (offer.IsOffer() && !card) {
        card = make(shelf);
        card->Root().Wide(cards::Width);
        card->Initialize(_interactionData, offer, *this);
    }
    if (offer.IsOffer()) {
        // Moving each card to the end in turn makes the shelf follow the order of the calls. The
        // scale is put back to 1 because SlideIn's pulse may have been cut off midway.
        card->Root().Named(offer.MonetizationData->Name).Scaled(1).SetAsLastSibling();
        card->SetState(true);
        card->Show(_interactionData, offer);
    } else if (card) {
        card->Hide();
        card->SetState(false);
    }
}

void MarketView::HideEmptyShelves() {
    for (const Ref<ui::Node>& shelf : {_viewRefs.OffersShelf, _viewRefs.BundlesShelf}) {
        const auto stock = shelf->FindAllInChildren<BaseIAPView>();
        // What counts is the card's own switch, not whether it can be seen: a card on a hidden
        // shelf must still count, or the shelf could not come back. A shelf with no cards gives
        // false and is hidden.
        shelf->SetActive(std::ranges::any_of(stock, [](BaseIAPView* card) { return card->Root().IsActive(); }));
    }
}

void MarketView::ArriveAsPage() {
    if (IsFreeDailyGiftAvailable()) {
        const auto scrollTo = [this](float position) { _viewRefs.Scroller->SetNormalizedPosition(position); };
        // Position 1 is the top and 0 the bottom, where the gift shelf stands. The scroll starts
        // at 0.85 s and ends at 1.6 s.
        tween::Float(_animations, 1, 0, 0.75f, scrollTo).Delay(0.85f);
    }
}

void MarketView::SlideIn() {
    _viewRefs.Container->SetAnchoredY(-SlideInDistance);
    tween::AnchoredMoveY(*_viewRefs.Container, 0, SlideSeconds).Ease(Ease::OutBack).Unscaled().Owner(_animations);
    if (_limitedOffer) {
        // The pulse starts 0.1 s after the slide has ended and lasts 0.8 s. An even number of yoyo
        // loops brings the card back to the scale it started from.
        tween::Scale(_limitedOffer->Root(), 1.05f, 0.2f).Delay(0.7f).Loops(4, LoopType::Yoyo).Owner(_animations);
    }
}

void MarketView::SlideOut() {
    _animations.Reset();
    // Taps are shut out for the whole exit, so the close button cannot start a second one.
    _viewRefs.Blocker->SetActive(true);
    tween::AnchoredMoveY(*_viewRefs.Container, -SlideOutDistance, SlideSeconds)
        .Ease(Ease::InBack)
        .Unscaled()
        .Owner(_animations);
    // The close hangs on the showing and not on _animations, so a reset of that scope cannot leave
    // the shop open behind its blocker.
    tween::DelayedCall(WhileShown(), CloseDelaySeconds, [this] { Close(); });
}

bool MarketView::IsFreeDailyGiftAvailable() {
    const BaseIAPViewData gift = Market().GetDailyGift();
    // A gift still counting down is an offer too, but not yet free to take: with 3600 left the
    // page does not scroll to it.
    return gift.IsOffer() && gift.TimeLeft <= 0;
}

void MarketView::PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) {
    // No rewards is taken to mean that a battle pass was bought, so its view opens; the steps
    // below run in either case.
    if (rewards.empty()) {
        Systems().UISystem().ShowView({Views::BattlePassView, BattlePassViewData{.IsPurchased = true}});
    }
    _viewRefs.RewardAnimationController->PlayRewardsAnimation(rewards, position);
    // Whatever was claimed, the one-time card steps aside until the shop is shown again.
    if (_oneTimeOffer) {
        _oneTimeOffer->Hide();
        _oneTimeOffer->SetState(false);
    }
    // The purchase may have ended an ad-removal offer, so both are asked for again, and the
    // shelves are checked after that.
    RefreshAdRemoval();
    HideEmptyShelves();
}

void MarketView::OnLivesRefilled() {
    // The counter is given the price of the refill as the amount that was spent.
    _viewRefs.CurrencyView->UpdateCountOnDeduction(Systems().LivesSystem().RefillCost());
}

void MarketView::ApplyTheme(ThemeType theme) {
    const auto& configs = Systems().ThemeSystem().GetThemeProperty(theme).Get<MarketViewThemeConfigs>();
    _viewRefs.BgImg->SetGradient(configs.BgColor);
    _viewRefs.HeaderImg->SetSprite(configs.HeaderImg);
}

} // namespace velkit

/*
 * Runs the lives popup: it shows the lives or the time to the next one, and offers a refill for
 * coins, for free or for an ad. A tap on a refill does not grant lives at once; it sends small
 * hearts to the big one, and the context's handler is called as the last of them lands. While they
 * fly, _rvSequenceActive turns away further refills and the close button. The clock calls back
 * through Tick to keep the state current between Show and Hide. Each landing starts a pop, and the
 * pop that is left to finish closes the popup.
 */
#include "Velkit/Lives/LivesPopupView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <array>

namespace velkit {
namespace {

// How many hearts fly for a coin or free refill. It only sets the picture, since the lives come
// from the handler, but it may not exceed the number of SmallHearts.
constexpr int HeartsOfARefill = 5;
constexpr float SecondsBetweenHearts = 0.15f;

void LogOffer(std::string_view action, std::string_view type, const Json& data = {}) {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, "lives_view", type, data);
}

/// The views of the home screen, which the popup may leave in sight.
constexpr std::array HomePages{Views::GameMenu,     Views::Market,        Views::MainMenu,
                               Views::SagaMainMenu, Views::WorldMainMenu, Views::NoMetaMainMenu};

// Compares the number of open views, without this popup, with the number of open home pages. With
// the main menu and the popup open, 2 - 1 equals 1 and the answer is true; with a further view
// open, 3 - 1 is not 1 and it is false.
bool IsOverHomeOnly() {
    const IUISystem& ui = Systems().UISystem();
    const auto open = std::ranges::count_if(HomePages, [&ui](Views page) { return ui.IsViewActive(page); });
    // Taken off only if the popup counts as active already, so the answer is the same before and
    // after it is entered as open.
    const int itself = ui.IsViewActive(Views::LivesPopup) ? 1 : 0;
    return ui.GetOpenViewsCount() - itself == open;
}

} // namespace

void LivesPopupView::Initialize() {
    BasePopUpView::Initialize();
    _viewRefs.Offers->Initialize(*this);
    _viewRefs.RewardAnimationController->Initialize();
}

void LivesPopupView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { OnClickCloseButton(); });
    OnTap(_viewRefs.AdLiveRefillButton, [this] { OnClickAdLiveRefillButton(); });
    OnTap(_viewRefs.CoinLiveRefillButton, [this] { OnClickCoinLiveRefillButton(); });
    OnTap(_viewRefs.FreeLiveRefillButton, [this] { OnClickFreeLiveRefillButton(); });
}

void LivesPopupView::AnimateIn() {
    // Over the home screen the map or the shop stays in sight. Over anything else, such as a failed level, it hides
    // that all the way: its buttons would show round this card and its offers, as if they could still be pressed.
    PlayPopupEntry(_viewRefs, IsOverHomeOnly() ? std::nullopt : std::optional(1.f));
}

// Puts back whatever an earlier showing may have left behind, then registers with the animation
// system and the clock. Hide takes both registrations back, so the two methods must be changed
// together.
void LivesPopupView::Show(const std::any& model) {
    _context = ModelAs<LivesPopupViewContext>(model);
    BasePopUpView::Show(model);
    // A flight cut short never reaches the step that clears this flag, and a flag left set would
    // make the popup refuse refills and its close button.
    _rvSequenceActive = false;
    _viewRefs.HeartRect->SetLocalScale(_viewRefs.LivesViewConfigs.LivesRefillHeartDefaultScale);
    for (const auto& heart : _viewRefs.SmallHearts) {
        heart->SetActive(false);
    }
    _viewRefs.Offers->SetBlockerState(false);
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*_viewRefs.RewardAnimationController);
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
    // The price, the ad label and the choice between free and paid buttons are set once per
    // showing. Only SetLivesState is repeated on each tick.
    SetButtons();
    SetLivesState();
    _viewRefs.CurrencyView->Show();

    const std::string trigger = NameOf(_context.IAPOfferTriggerContext);
    _viewRefs.Offers->Show({IAPInteractionContext::LivesPopUp, trigger}, 0.1f);
    Json data;
    data["context"] = trigger;
    LogOffer("impression", "null", data);
}

void LivesPopupView::Hide() {
    BasePopUpView::Hide();
    _viewRefs.Offers->Hide();
    _viewRefs.CurrencyView->Hide();
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*_viewRefs.RewardAnimationController);
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

// The free refill replaces both paid ways: the first refill shows the free button alone, and later
// ones show the coin and ad buttons.
void LivesPopupView::SetButtons() {
    const BaseLivesSystem& lives = Systems().LivesSystem();
    _viewRefs.CoinLiveRefillButton->Price->SetText(std::to_string(lives.RefillCost()));
    _viewRefs.AdLiveRefillButton->Label->SetText(fmt::format("+{}", lives.LivesOnRV()));
    _viewRefs.FreeLiveRefillButton->SetActive(lives.IsFirstRefillFree());
    _viewRefs.CoinLiveRefillButton->SetActive(!lives.IsFirstRefillFree());
    _viewRefs.AdLiveRefillButton->SetActive(!lives.IsFirstRefillFree());
}

// Reads everything afresh from the lives system, so it can be called at any time: on show, on
// every tick, after a grant and after a purchase. When the lives fill up while the popup is open,
// the next tick swaps the clock for the full title and turns the refills off.
void LivesPopupView::SetLivesState() {
    const BaseLivesSystem& lives = Systems().LivesSystem();
    _viewRefs.ClockObject->SetActive(!lives.IsFull());
    _viewRefs.LivesFullObject->SetActive(lives.IsFull());
    ShowLivesTime(*_viewRefs.ClockTime);
    _viewRefs.LivesCount->SetText(std::to_string(lives.LivesCount()));
    SetRefillsAvailable(!lives.IsFull());
}

/// At full lives a refill would do nothing, so its buttons take the unavailable look: grey, their faces sunk, and
/// deaf to taps. The free refill's tag goes with them, since nothing is on offer.
void LivesPopupView::SetRefillsAvailable(bool isAvailable) {
    // Each button is paired with the colour it returns to, because grey overwrites it while
    // refills are unavailable.
    const std::pair<BaseButton&, UIColor> buttons[] = {{*_viewRefs.CoinLiveRefillButton, UIColor::Green},
                                                       {*_viewRefs.FreeLiveRefillButton, UIColor::Green},
                                                       {*_viewRefs.AdLiveRefillButton, UIColor::LightOrange}};
    for (const auto& [button, color] : buttons) {
        button.SetColor(isAvailable ? color : UIColor::Grey);
        button.SetInteractable(isAvailable);
        if (isAvailable) {
            button.Motion().PlayDefaultAnimation();
        } else {
            button.Motion().PlayDeadAnimation();
        }
    }
    _viewRefs.FreeRefillTag->SetActive(isAvailable);
}

// Checked again at the tap, since lives may have filled up after the last tick set the buttons.
bool LivesPopupView::CanRefill() const {
    return !_rvSequenceActive && !Systems().LivesSystem().IsFull();
}

void LivesPopupView::OnClickCloseButton() {
    if (!_rvSequenceActive) {
        Close();
    }
}

// With enough coins this only starts the hearts; the handler is called when the last one lands.
// With too few, it opens the coin offers and closes this popup.
void LivesPopupView::OnClickCoinLiveRefillButton() {
    if (!CanRefill()) {
        return;
    }
    LogOffer("click", "coin");
    if (Systems().CurrencySystem().HaveSufficientCurrency(CurrencyType::Coin, Systems().LivesSystem().RefillCost())) {
        Refill(*_viewRefs.CoinLiveRefillButton);
        LogOffer("success", "coin");
    } else {
        TriggerOffersFlow();
        Close();
        LogOffer("fail", "coin");
    }
}

void LivesPopupView::OnClickFreeLiveRefillButton() {
    if (CanRefill()) {
        Refill(*_viewRefs.FreeLiveRefillButton);
    }
}

// Shared by the coin and the free button, which differ only in where the hearts start. Both end in
// the same handler call.
void LivesPopupView::Refill(const Node& start) {
    PlayAdSmallHeartEffect(HeartsOfARefill, start, [this] {
        _context.handler->OnClickCoinLiveRefillButton();
        _viewRefs.CurrencyView->Show();
    });
}

void LivesPopupView::TriggerOffersFlow() {
    // Copies the handler and not `this`, because the popup is closed right after the offers open,
    // while this callback waits until they close.
    const auto onClose = [handler = _context.handler] {
        if (handler) {
            handler->OnMarketClose();
        }
    };
    Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
        {RewardType::Coin, false, NameOf(IAPOfferTriggerContext::LivesPopup), onClose});
}

void LivesPopupView::OnClickAdLiveRefillButton() {
    if (!CanRefill()) {
        return;
    }
    // The result is bound to the time the popup is shown, because AdShown starts hearts on this
    // popup's nodes.
    Systems().AdSystem().ShowRewardedAd({.Placement = "purchase_life",
                                         .CallBack = Bind(WhileShown(), [this](bool result) { AdShown(result); }),
                                         .InterstitialPlacement = InterstitialPlacement::Home,
                                         .CanShowOfferOnClose = true,
                                         .Reward = {RewardType::Lives, 1}});
    LogOffer("click", "rv");
}

// Without a reward nothing changes: the flag was never set, so the player can tap again.
void LivesPopupView::AdShown(bool result) {
    if (result) {
        PlayAdSmallHeartEffect(1, *_viewRefs.AdLiveRefillButton,
                               [this] { _context.handler->OnClickAdLiveRefillButton(); });
        LogOffer("success", "rv");
    }
}

void LivesPopupView::PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) {
    _viewRefs.Offers->Purchased(rewards, position, Bind(*this, [this] { SetLivesState(); }));
    // Leaves time for the rewards to be seen before closing: 3 seconds if there are some, 2 if the
    // list is empty.
    tween::DelayedCall(WhileShown(), rewards.empty() ? 2.0f : 3.0f, [this] { Close(); });
}

void LivesPopupView::PlayAdSmallHeartEffect(int count, const Node& start, Action grant) {
    _rvSequenceActive = true;
    // The grant comes first, so that SetLivesState shows the new count and turns the buttons off
    // if the lives are now full.
    const Action finish = [this, grant] {
        grant();
        SetLivesState();
        _rvSequenceActive = false;
    };
    for (int index = 0; index < count; ++index) {
        tween::DelayedCall(WhileShown(), static_cast<float>(index) * SecondsBetweenHearts,
                           [this, index, from = start.Position(), onLanded = index == count - 1 ? finish : Action()] {
                               FlyHeart(*_viewRefs.SmallHearts.at(index), from, onLanded);
                           });
    }
}

// Moves one heart along a quadratic Bézier curve from `from` to the big heart, then pops the big
// heart and fades the small one out. Both ends are converted to the heart's parent space, because
// its local position is what gets set.
void LivesPopupView::FlyHeart(ui::Image& heart, Vec3 from, Action onLanded) {
    const LivesViewConfigs& configs = _viewRefs.LivesViewConfigs;
    const Vec3 start = heart.Parent()->ToLocal(from);
    const Vec3 end = heart.Parent()->ToLocal(_viewRefs.HeartRect->Position());
    // The control point lies above the midpoint, and the curve rises half as far: with the default
    // height of 150 the heart is 75 above the straight line at t = 0.5.
    const Vec3 control = (start + end) / 2.0f + axis::Up * configs.RVHeartArcHeight;
    // Runs long after this method has returned. It therefore copies the points and refers only to
    // the heart and the configs, which the view's refs hold.
    const auto place = [=, &heart, &configs](float t) {
        heart.SetLocalPosition((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end);
        // Goes from 1 at t = 0 to RVHeartEndScale at t = 1, so the default of 1 keeps the size
        // unchanged.
        heart.SetLocalScale(1 + t * (configs.RVHeartEndScale - 1));
    };
    // Set to the start before it becomes visible, or the heart would appear for a moment where its
    // last flight ended. Its alpha is put back too, since that flight faded it to 0.
    place(0);
    heart.SetAlpha(1);
    heart.SetActive(true);
    tween::Sequence(WhileShown())
        .Append(
            tween::Float(heart, 0, 1, configs.RVHeartMoveDuration / configs.RVHeartMoveSpeed, place).Ease(Ease::Linear))
        .AppendCallback([this, onLanded] {
            // Pops for every heart, while the callback is empty for all but the last.
            PlayHeartPopEffect();
            Invoke(onLanded);
        })
        .Append(tween::Fade(heart, 0, 0.2f))
        .OnComplete([&heart] { heart.SetActive(false); });
}

void LivesPopupView::PlayHeartPopEffect() {
    const LivesViewConfigs& configs = _viewRefs.LivesViewConfigs;
    // Ends the pop of the heart before, and with it that pop's call to Close. By default a pop
    // takes 0.5 + 0.25 seconds and hearts land 0.15 apart, so only the last pop runs to its end
    // and closes the popup, 0.75 seconds after the last landing.
    _sequence.Kill();
    // A pop stopped halfway leaves the heart at some odd size, and the next punch would start from
    // there.
    _viewRefs.HeartRect->SetLocalScale(configs.LivesRefillHeartDefaultScale);
    _sequence = tween::Sequence(WhileShown())
                    .Append(tween::PunchScale(_viewRefs.HeartRect, configs.LivesRefillHeartPopScale,
                                              configs.LivesRefillHeartPopDuration, configs.LivesRefillHeartPopVibrato,
                                              configs.LivesRefillHeartPopElasticity)
                                .Ease(configs.LivesRefillHeartPopEaseType))
                    .AppendInterval(0.25f)
                    .OnComplete([this] { Close(); });
}

} // namespace velkit

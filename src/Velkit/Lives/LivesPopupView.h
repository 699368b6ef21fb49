#pragma once

#include "Velkit/IAP/IIAPViewContainer.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/Lives/LivesViewConfigs.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/tween/Sequence.h"

namespace velkit {

class CurrencyView;
class RewardAnimationController;

struct LivesPopupViewRefs : BasePopUpViewRefs {
    velkit::LivesViewConfigs LivesViewConfigs = LoadConfig<velkit::LivesViewConfigs>("LivesViewConfigs");
    Ref<ui::Node> HeartRect;
    Ref<AdaptiveText> LivesCount;
    /// At least five.
    std::vector<Ref<ui::Image>> SmallHearts;
    Ref<Node> ClockObject;
    Ref<AdaptiveText> ClockTime;
    Ref<Node> LivesFullObject;
    Ref<BaseButton> CoinLiveRefillButton;
    Ref<BaseButton> FreeLiveRefillButton;
    Ref<ui::Node> FreeRefillTag;
    Ref<BaseButton> AdLiveRefillButton;
    Ref<PopupOffers> Offers;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<velkit::RewardAnimationController> RewardAnimationController;
};

/// Sells a refill, or a life for an ad. The lives arrive with the hearts that fly in, and then it closes itself.
class LivesPopupView : public BasePopUpView<LivesPopupViewRefs>, public IClock, public IIAPViewContainer {
public:
    void Show(const std::any& model) override;
    void Hide() override;

    void Tick() override { SetLivesState(); }
    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void AnimateIn() override;
    void SetButtons();
    void SetLivesState();
    void SetRefillsAvailable(bool isAvailable);
    bool CanRefill() const;

    void OnClickCloseButton();
    void OnClickCoinLiveRefillButton();
    void OnClickFreeLiveRefillButton();
    void OnClickAdLiveRefillButton();
    void AdShown(bool result);
    void Refill(const Node& start);
    void TriggerOffersFlow();

    /// Runs `grant` as the last of `count` hearts lands.
    void PlayAdSmallHeartEffect(int count, const Node& start, Action grant);
    void FlyHeart(ui::Image& heart, Vec3 from, Action onLanded);
    void PlayHeartPopEffect();

    LivesPopupViewContext _context;
    tween::Sequence _sequence;
    /// Hearts are in the air.
    bool _rvSequenceActive = false;
};

} // namespace velkit

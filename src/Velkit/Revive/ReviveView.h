#pragma once

#include "Velkit/IAP/IIAPViewContainer.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/Revive/HoldToSeeBoard.h"
#include "Velkit/Revive/ReviveViewConfigs.h"
#include "Velkit/Revive/ReviveViewData.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "Velkit/Warning/WarningView.h"

namespace velkit {

class CurrencyView;
class ReviveSpeechBubble;
class RewardAnimationController;

struct ReviveViewRefs : BasePopUpViewRefs {
    velkit::ReviveViewConfigs ReviveViewConfigs = LoadConfig<velkit::ReviveViewConfigs>("ReviveViewConfigs");
    WarningViewConfigs WarningConfigs = LoadConfig<WarningViewConfigs>("WarningViewConfigs");
    /// All that fades while the player looks at the board.
    Ref<ui::CanvasGroup> Container;

    // These three take turns in one place.
    Ref<ui::Node> ReviveContainer;
    Ref<ui::Node> LivesWarningContainer;
    Ref<velkit::WarningView> WarningView;

    Ref<ui::Image> ReviveIcon;
    Ref<AdaptiveText> ReviveMessage;
    /// What a type with rewards of its own gives.
    Ref<AdaptiveText> ExtraTimeText;
    Ref<Node> MonetizedReviveButtons;
    Ref<BaseButton> ReviveWithCoinsButton;
    Ref<BaseButton> ReviveWithRVButton;
    Ref<BaseButton> FreeReviveButton;
    Ref<ReviveSpeechBubble> RewardOnCoins;
    Ref<ReviveSpeechBubble> RewardOnRv;
    Ref<ReviveSpeechBubble> RewardForFree;

    Ref<LivesPanelView> LivesPanel;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<velkit::RewardAnimationController> RewardAnimationController;
    Ref<PopupOffers> Offers;
    Ref<HoldToSeeBoard> HoldToSeeBoardObj;
};

/// Offers a way on when a level is about to be lost. Closing it runs through what is at stake, and then fails the
/// level.
class ReviveView : public BasePopUpView<ReviveViewRefs>,
                   public ILivesPanelHandler,
                   public IIAPViewContainer,
                   public IHoldToSeeBoard {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    /// Also while a warning, which the first close brings, takes the offer's place.
    bool IsEntering() const override;

    void OnLivesRefilled() override;
    void OnMarketClose() override { UpdateOffers(); }
    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 viewPosition) override;

    void OnHold() override { FadeTo(0, 0.3f); }
    void OnRelease() override { FadeTo(1, 0.2f); }
    void Reset() override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void SetReviveTypeData();
    TextData ReviveMessage(const ReviveTypeViewConfigs& look) const;
    void SetDefaultProperties();
    void SetButtons();
    void SetRewards();
    void ShowOffers(float floaterDelay);
    void UpdateOffers();
    void FadeTo(float alpha, float seconds);

    void OnReviveWithCoinsButtonClicked();
    void PayForRevive();
    void OnReviveWithRVButtonClicked();
    void AdShown(bool result);
    void OnFreeReviveButtonClicked();
    void ReviveOnIAP(float delay);
    void Revive(ReviveSelection selection);

    void OnCloseButtonClicked();
    void MoveOutForLives();
    void MoveInLives();

    ReviveViewData _viewContext;
    bool _isReviving = false;
    bool _lifeWarningShown = false;
    Tween _tween;
};

} // namespace velkit

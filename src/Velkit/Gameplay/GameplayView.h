#pragma once

#include "Velkit/Ads/IBannerState.h"
#include "Velkit/Booster/Bar/BoostersView.h"
#include "Velkit/Gameplay/GameplayTopHudView.h"
#include "Velkit/Gameplay/HudVeil.h"
#include "Velkit/Gameplay/IGameplayView.h"
#include "Velkit/Gameplay/TutorialData.h"
#include "Velkit/Theme/IThemeState.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/Variables/DBVariable.h"
#include "engine/animation/Animator.h"

namespace velkit {

class BannerAdCloseButton;
class CurrencyView;
class RewardAnimationController;

struct GameplayViewRefs : BaseFullScreenViewRefs {
    Ref<GameplayTopHudView> TopHudView;
    Ref<Node> BoosterTutorialOverlay;
    Ref<velkit::BoostersView> BoostersView;
    Ref<velkit::RewardAnimationController> RewardAnimationController;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<BannerAdCloseButton> BannerButton;
    Ref<Animator> WrongMoveAnimator;
    Ref<ui::Graphic> WrongMoveUI;
    Ref<Animator> ZapGlowAnimator;
    Ref<HudVeil> BotHudBG;
    /// Of the booster bar's buttons.
    std::vector<Ref<ui::Panel>> BoosterIconBGImage;
    std::vector<Ref<ui::Image>> BoosterLockedIconImage;
    std::vector<velkit::TutorialData> TutorialData;
    /// One for each entry of `TutorialData`.
    std::vector<Ref<Node>> TutorialObjs;
};

/// Everything that lies over the board while a level is played.
class GameplayView : public BaseFullScreenView<GameplayViewRefs>,
                     public InGameViewBoosterHandler,
                     public IThemeState,
                     public IGameplayView,
                     public IBannerState {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    void Uninitialize() override;

    /// Brings the top HUD back and ends the booster tutorial.
    void ResetGamePlayView();
    /// Shows or hides the hand that taps the board while a booster waits for its target.
    void OnBoosterTutorial(bool state);
    void UnsubscribeAdSystem();

    void ApplyBooster(BoosterType booster, float time) override;
    void ApplyTheme(ThemeType theme) override;

    void FirstTap() override { CompleteHint(TutorialType::TapTutorial); }
    void FirstPan() override { CompleteHint(TutorialType::PanTutorial); }
    void FirstZoom() override { CompleteHint(TutorialType::ZoomTutorial); }
    void WrongMove() override { _viewRefs.WrongMoveAnimator->Play("WrongMoveGlow"); }
    void ZapUIOverlayGlow() override { _viewRefs.ZapGlowAnimator->Play("ZapGlow"); }
    void PlayCoinAnimation(const GameReward& gameReward, Vec3 startPos) override;
    void PlayBoosterAnimation(BoosterType boosterType, std::string_view key) override;
    void ResetBoosterAnimation(BoosterType boosterType, std::string_view key) override;
    Node* GetBoosterUseView(BoosterType boosterType) override;

    void BannerAdStateChanged(bool /*isShown*/) override {}
    void SetBannerCloseButton(bool enable) override;

private:
    void Initialize() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    /// The index of the hint that is due on this level, if one is.
    std::optional<std::size_t> DueHint() const;
    void ShowDueHint();
    void ShowBottomVeil(bool shown);
    /// The board is framed above the hint's words, so that they hide no arrow.
    void KeepBoardClearOfHint(ui::Node& hint);
    void CompleteHint(TutorialType gesture);
    void SlideCurrencyView(bool slideIn);
    Animator* FindBoosterAnimator(BoosterType boosterType) const;

    Ref<IInGamePanelHandler> _inGamePanelHandler;
    DBInt _dbTutorialsPlayed{"TutorialsPlayed"};
    float _currencyViewInPosX = 0;
    float _currencyViewOutPosX = 0;
};

} // namespace velkit

/*
 * Controls the HUD over the board and hands work to its parts: the top HUD, booster bar, currency
 * counter, banner button and reward animator. `Show` stores the panel handler that booster clicks
 * are passed to, then brings up the parts and the gesture hint due on this level. Booster events
 * move the top HUD and the bottom veil out of the way and back, and `Hide` resets both. Hint
 * progress is one stored number, read by `DueHint` and advanced by `CompleteHint`.
 */
#include "Velkit/Gameplay/GameplayView.h"

#include "Velkit/Ads/BannerAdCloseButton.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float CurrencySlideDistance = 750;
constexpr float CurrencySlideSeconds = 0.4f;

} // namespace

void GameplayView::Initialize() {
    BaseFullScreenView::Initialize();
    // The slid-in x comes from the layout, so it must be read before the counter is moved. The
    // counter then waits 750 units to the left until coins are paid out.
    _currencyViewInPosX = _viewRefs.CurrencyView->Root().AnchoredPosition().x;
    _currencyViewOutPosX = _currencyViewInPosX - CurrencySlideDistance;
    _viewRefs.CurrencyView->Root().SetAnchoredX(_currencyViewOutPosX);
    _viewRefs.BoostersView->Initialize(Systems().BoostersSystem(), *this);
    _viewRefs.RewardAnimationController->Initialize();
    _viewRefs.BannerButton->Initialize();
    Systems().AdSystem().Subscribe(*this);
}

void GameplayView::Uninitialize() {
    BaseFullScreenView::Uninitialize();
    _viewRefs.BoostersView->Uninitialize();
    // Undoes the subscription made in `Initialize`, together with the one held by the booster bar.
    UnsubscribeAdSystem();
}

void GameplayView::UnsubscribeAdSystem() {
    Systems().AdSystem().UnSubscribe(*this);
    _viewRefs.BoostersView->UnSubscribe();
}

void GameplayView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    _inGamePanelHandler = ModelAs<InGameViewDataModel>(model).InGamePanelHandler;
    _viewRefs.BoostersView->Show();
    _viewRefs.CurrencyView->Show();
    _viewRefs.TopHudView->Show(model);
    _viewRefs.BannerButton->Show();
    FollowTheme(*this);
    Systems().UISystem().HideView(Views::GameMenu);
    // The reward system is told of this controller only while the view is shown; `Hide` reports
    // the same one as hidden.
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*_viewRefs.RewardAnimationController);
    ShowDueHint();
}

void GameplayView::Hide() {
    BaseFullScreenView::Hide();
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*_viewRefs.RewardAnimationController);
    // Clears what an unfinished booster may have left behind, so that the next level does not open
    // with its HUD away, its veil faded or the tapping hand on.
    ResetGamePlayView();
    _viewRefs.TopHudView->Hide();
    _viewRefs.BoostersView->Hide();
    _viewRefs.BannerButton->Hide();
    _viewRefs.CurrencyView->Hide();
}

void GameplayView::RegisterEvents() {
    EventManager::OnActivateBoosterExecution().AddObserver(*this, [this](BoosterType booster) {
        // `None` means that no booster is waiting, and brings both the top HUD and the veil back.
        _viewRefs.TopHudView->ToggleTopHud(booster);
        ShowBottomVeil(booster == BoosterType::None);
    });
    EventManager::OnBoosterExecutionCompleted().AddObserver(*this, [this] { OnBoosterTutorial(false); });
    EventManager::OnShowBoosterExecutionTutorial().AddObserver(*this, [this](BoosterType) { OnBoosterTutorial(true); });
    _viewRefs.BoostersView->RegisterEvents();
}

void GameplayView::UnregisterEvents() {
    // Mirrors `RegisterEvents`. The handlers capture `this`, so an observer added there needs its
    // removal here.
    EventManager::OnActivateBoosterExecution().RemoveObserver(*this);
    EventManager::OnBoosterExecutionCompleted().RemoveObserver(*this);
    EventManager::OnShowBoosterExecutionTutorial().RemoveObserver(*this);
    _viewRefs.BoostersView->UnregisterEvents();
}

void GameplayView::ResetGamePlayView() {
    _viewRefs.TopHudView->ToggleTopHud(BoosterType::None);
    // The fade is stopped first, or it would go on to overwrite the alpha set on the next line.
    tween::Kill(_viewRefs.BotHudBG->Group());
    _viewRefs.BotHudBG->Group().SetAlpha(1);
    OnBoosterTutorial(false);
}

void GameplayView::ShowBottomVeil(bool shown) {
    // While a booster waits for its target the bar is away and the board's backdrop changes colour, and the veil
    // would stand out as a band.
    constexpr float FadeSeconds = 0.3f;
    ui::Node& veil = *_viewRefs.BotHudBG;
    tween::Kill(veil.Group());
    tween::Fade(veil.Group(), shown ? 1.0f : 0.0f, FadeSeconds);
}

void GameplayView::ApplyTheme(ThemeType /*theme*/) {
    // The argument is ignored. The colours and the type passed on to the parts come from the same
    // current theme, so they cannot disagree.
    const ThemeData& theme = CurrentThemeData();
    _viewRefs.WrongMoveUI->SetRgb(theme.GameProperties.WrongMoveGlowColor);
    _viewRefs.BotHudBG->SetColor(theme.GameProperties.BottomHUDColor);
    for (const Ref<ui::Panel>& background : _viewRefs.BoosterIconBGImage) {
        background->SetTint(theme.GameProperties.BoosterBGIconImage);
    }
    for (const Ref<ui::Image>& lock : _viewRefs.BoosterLockedIconImage) {
        lock->SetTint(theme.GameProperties.BoosterLockedIconColor);
    }
    _viewRefs.TopHudView->ApplyTheme(theme.ThemeType);
    _viewRefs.BannerButton->ApplyTheme(theme.ThemeType);
}

void GameplayView::SetBannerCloseButton(bool enable) {
    _viewRefs.BannerButton->SetBannerCloseButton(enable);
}

std::optional<std::size_t> GameplayView::DueHint() const {
    // The stored number counts the finished hints and so is also the index of the next one. A
    // negative value becomes 0 before the cast, which would otherwise turn it into a huge index.
    // With three entries, a stored 1 makes entry 1 due if its level is the active one, and a
    // stored 3 is past the end, so nothing is due.
    const auto index = static_cast<std::size_t>(std::max(_dbTutorialsPlayed.GetValue(), 0));
    const bool isDue = index < _viewRefs.TutorialData.size() &&
                       _viewRefs.TutorialData[index].LevelNumber == Systems().LevelSystem().ActiveLevelForView();
    return isDue ? std::optional(index) : std::nullopt;
}

void GameplayView::ShowDueHint() {
    const auto due = DueHint();
    for (std::size_t index = 0; index < _viewRefs.TutorialObjs.size(); ++index) {
        // An empty `due` equals no index, so all hints are hidden when none is due.
        _viewRefs.TutorialObjs[index]->SetActive(index == due);
    }
    if (due) {
        KeepBoardClearOfHint(dynamic_cast<ui::Node&>(*_viewRefs.TutorialObjs[*due]));
    }
}

void GameplayView::KeepBoardClearOfHint(ui::Node& hint) {
    constexpr float Gap = 32;
    auto* plate = dynamic_cast<ui::Node*>(hint.Find("Plate"));
    // The hint may have been switched on just now, so its layout is brought up to date before the
    // heights are read.
    hint.UpdateLayout();
    if (plate && hint.Height() > 0) {
        // The camera gets the share of the hint's height to keep free. A plate at y 412 and 150
        // high gives 412 + 150 + 32 = 594, which is 0.3 of a hint 1980 high.
        const float plateTop = plate->AnchoredPosition().y + plate->Height() + Gap;
        Systems().CameraSystem().KeepClearAtBottom(plateTop / hint.Height());
    }
}

void GameplayView::CompleteHint(TutorialType gesture) {
    const auto due = DueHint();
    // Only the gesture that is due counts: a pan while the tap hint is due changes nothing.
    // Finishing entry 0 stores 1, so the hints are worked through in list order.
    if (due && _viewRefs.TutorialData[*due].TutorialType == gesture) {
        _viewRefs.TutorialObjs[*due]->SetActive(false);
        _dbTutorialsPlayed.SetValue(static_cast<int>(*due) + 1);
    }
}

void GameplayView::OnBoosterTutorial(bool state) {
    _viewRefs.BoosterTutorialOverlay->SetActive(state);
}

void GameplayView::ApplyBooster(BoosterType booster, float time) {
    // The handler is set in `Show`, so no booster may be applied before that.
    _inGamePanelHandler->ApplyBoosterClick(booster, time);
}

Node* GameplayView::GetBoosterUseView(BoosterType boosterType) {
    return _viewRefs.BoostersView->GetBoosterUseView(boosterType);
}

Animator* GameplayView::FindBoosterAnimator(BoosterType boosterType) const {
    const BaseBoosterUseView* button = _viewRefs.BoostersView->FindButton(boosterType);
    // Null when the bar has no button for this type; the callers then skip the animation.
    return button ? &*button->Refs().CallAnimator : nullptr;
}

void GameplayView::PlayBoosterAnimation(BoosterType boosterType, std::string_view key) {
    if (Animator* animator = FindBoosterAnimator(boosterType)) {
        // The flag is set ahead of the trigger, so that it already holds when the animation
        // starts. It stays on until `ResetBoosterAnimation` clears it, whatever the key.
        animator->SetBool("isLooping", true);
        animator->SetTrigger(std::string(key));
    }
}

void GameplayView::ResetBoosterAnimation(BoosterType boosterType, std::string_view /*key*/) {
    if (Animator* animator = FindBoosterAnimator(boosterType)) {
        animator->SetBool("isLooping", false);
    }
}

void GameplayView::PlayCoinAnimation(const GameReward& gameReward, Vec3 startPos) {
    // Granted before they fly, so that leaving the level cannot lose them; the counter catches up as they land.
    Systems().RewardSystem().GiveReward(gameReward, RewardSourceType::game_play_arrow);
    SlideCurrencyView(true);

    // The coins aim at where the counter will be, not at where it waits.
    ui::Node& counter = _viewRefs.CurrencyView->Root();
    const float x = counter.AnchoredPosition().x;
    counter.SetAnchoredX(_currencyViewInPosX);
    // The reward was granted in full above; only the count for the animation drops a fraction, so
    // 2.9 gives 2.
    _viewRefs.RewardAnimationController->PlayCurrencyAnimation(
        {.Count = TruncateToInt(gameReward.Amount),
         .StartPos = startPos,
         .OnCompleteAnimationCallback = Bind(*this, [this] { SlideCurrencyView(false); })});
    // Put back at once, so that the counter does not visibly jump and its slide goes on from where
    // it was.
    counter.SetAnchoredX(x);
}

void GameplayView::SlideCurrencyView(bool slideIn) {
    ui::Node& counter = _viewRefs.CurrencyView->Root();
    // A slide in the other direction may still be running; the new one takes over from the current
    // position.
    tween::Kill(counter);
    // `OutBack` runs slightly past the target and settles, while `InBack` pulls back a little
    // before it leaves.
    tween::AnchoredMoveX(counter, slideIn ? _currencyViewInPosX : _currencyViewOutPosX, CurrencySlideSeconds)
        .Ease(slideIn ? Ease::OutBack : Ease::InBack);
}

} // namespace velkit

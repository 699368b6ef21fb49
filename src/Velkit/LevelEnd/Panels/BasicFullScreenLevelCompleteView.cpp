/*
 * Runs the full-screen win panel that has no replay choice. Build makes the stage and an animator
 * whose entry clip scales that stage's parts, so it must come before Show, which plays the clip.
 * Show then starts the rewards, the coin flight, the meta currency payment and the unlock bar
 * together, with separate delays to space them out.
 */
#include "Velkit/LevelEnd/Panels/BasicFullScreenLevelCompleteView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

void LogPanel(std::string_view action, std::string_view placement) {
    Systems().AnalyticsSystem().LogUIInteraction("level_complete", action, placement, "full_screen");
}

} // namespace

void BasicFullScreenLevelCompleteView::Build(ui::Node& root) {
    _stage = widgets::WinStage(root, _refs, BasicFullScreenCompletionbadge::Create);
    _animator = root.Add<Animator>().AddState("Idle").AddState("3Stars-In", widgets::RewardsEntry(_stage, _refs));
}

void BasicFullScreenLevelCompleteView::Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) {
    BaseLevelCompleteView::Initialize(levelCompleteFlowSystem);
    InitializeRewards(true);
}

void BasicFullScreenLevelCompleteView::Show() {
    BaseLevelCompleteView::Show();
    _stage.PlaceRewards(_viewConfigs.OffsetForRewardContainer);
    LogPanel("level_complete", "level_complete_BasicFullScreen_shown");
    SetClaimButtonsState(true);
    _animator->Play("3Stars-In");
    // Applies the start of the clip without advancing time, so the parts that pop in do not appear
    // at full size first.
    _animator->Update(0);
    _refs.RewardContainerView->Show(_viewConfigs.RewardContainerDefaultBaseDelay);
    AnimateCoinCurrency(_viewConfigs.CurrencyAnimDelay);
    // The row shows the level's meta currency, and a world meta lives on it.
    GiveMetaCurrency();
    // The bar's 2.75 seconds outlast the entry clip, whose last pop ends at 1.3 + 0.3 = 1.6
    // seconds.
    _refs.MechanicUnlockProgressView->UpdateState(2.75f);
}

bool BasicFullScreenLevelCompleteView::IsEntering() const {
    return BaseLevelCompleteView::IsEntering() || _animator->NormalizedTime() < 1;
}

void BasicFullScreenLevelCompleteView::Hide() {
    BaseLevelCompleteView::Hide();
    LogPanel("button_clicked", "level_complete_closed");
}

} // namespace velkit

/*
 * Shows what a win adds to two live events, the piggy bank and the battle pass. Each cell first
 * asks LiveOpsSystem whether its event has something to show, and then writes its text in one go
 * instead of counting up. The piggy cell also plays a coin clip of its own, timed apart from the
 * base entry.
 */
#include "Velkit/LevelEnd/Rewards/EventRewardViews.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/UI/Widgets/Pictures.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

PiggyBankSystem& Piggy() {
    return Systems().LiveOpsSystem().Get<PiggyBankSystem>();
}

} // namespace

PiggyBankLevelCompleteRewardView::PiggyBankLevelCompleteRewardView(ui::Node& cell)
    : LevelCompleteRewardView(cell, LevelCompleteRewardType::Piggy, "piggy/piggy") {
    // The coin shares the icon's parent, so it moves with the dropping picture; as first sibling
    // it lies behind the icon and can vanish into it.
    auto& coin = widgets::Picture(*_rewardImageTransform, "common/coin", 76).At(0, 60);
    coin.SetAlpha(0);
    coin.SetAsFirstSibling();
    // The icon squashes from 0.35 s to 0.45 s, around the moment the coin lands at 0.4 s and
    // fades.
    const Clip swallow = Clip()
                             .Fade(coin, {{0, 0}, {0.1f, 1}, {0.4f, 1}, {0.45f, 0}})
                             .MoveY(coin, {{0, 110}, {0.4f, -30, Ease::InQuad}})
                             .Scale(*_icon, {{0.35f, 1}, {0.45f, {1.14, 0.9}}, {0.7f, 1, Ease::OutBack}});
    // Here the coin gets no lower than 40, at 0.25 s, then flies off to the side while the icon
    // shakes.
    const Clip refuse =
        Clip()
            .Fade(coin, {{0, 0}, {0.1f, 1}, {0.55f, 1}, {0.75f, 0}})
            .Move(coin, {{0, {0, 110}}, {0.25f, {0, 40}, Ease::InQuad}, {0.75f, {110, 110}, Ease::OutQuad}})
            .Rotate(*_icon, {{0.25f, 0}, {0.35f, 8}, {0.5f, -8}, {0.65f, 0}});
    // The animator sits on the cell because its clips move both coin and icon. The state names
    // must stay those of PiggyBankSystem, which picks the trigger.
    _piggyAnimator = cell.Add<Animator>()
                         .AddState("Idle")
                         .AddState(PiggyBankSystem::LevelCompleteCoinIn, swallow)
                         .AddState(PiggyBankSystem::LevelCompleteCoinOut, refuse);
}

bool PiggyBankLevelCompleteRewardView::IsRewardActive() const {
    // Find may give null, which hides the cell. The pointer is not const because IsUnlocked can
    // save the unlock as it answers.
    BaseLiveOpsSystem* piggy = Systems().LiveOpsSystem().Find(LiveOpsType::PiggyBank);
    return piggy && piggy->IsUnlocked();
}

void PiggyBankLevelCompleteRewardView::PlayAnimation(const LevelCompleteRewardAnimConfigs& animConfigs,
                                                     float currentScaleMultiplier, float textDelayPerIteration,
                                                     bool isStarsLevelComplete) {
    LevelCompleteRewardView::PlayAnimation(animConfigs, currentScaleMultiplier, textDelayPerIteration,
                                           isStarsLevelComplete);
    // Must follow the base call, which resets _motion and would drop a call queued earlier. Being
    // in _motion, it also keeps IsComingIn true until the coin clip is triggered.
    tween::DelayedCall(_motion, animConfigs.PiggyAnimTriggerDelay,
                       [this] { _piggyAnimator->SetTrigger(Piggy().GetLevelCompleteAnimationStates()); });
}

void PiggyBankLevelCompleteRewardView::SetRewardText(float /*textDelay*/, float /*textDuration*/) {
    if (Piggy().CanPlayCoinAddingAnimations()) {
        _rewardText->SetText(fmt::format("+{}", Piggy().CurrentPiggyData().CoinsPerLevel));
    } else {
        _rewardText->SetText(Key::Common_Full);
    }
}

bool BattlePassLevelCompleteRewardView::IsRewardActive() const {
    const BaseLiveOpsSystem* pass = Systems().LiveOpsSystem().Find(LiveOpsType::BattlePass);
    return pass && pass->ProgressEarned() > 0;
}

void BattlePassLevelCompleteRewardView::OnEnable() {
    // The constructor passes no sprite; the season's icon is fetched when the cell is enabled,
    // which the row does only after IsRewardActive has found a pass.
    _icon->SetSprite(TheBattlePass().Look().CollectableIconWithShadow);
}

void BattlePassLevelCompleteRewardView::SetRewardText(float /*textDelay*/, float /*textDuration*/) {
    _rewardText->SetText(fmt::format("+{}", TheBattlePass().ProgressEarned()));
}

} // namespace velkit

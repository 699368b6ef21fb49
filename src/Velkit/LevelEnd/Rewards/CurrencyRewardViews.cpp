/*
 * Presents the coins and the meta currency of a win as two cells of the reward row. Both hand
 * their amount to the base's CountTo, which counts it up from zero. The coin cell replaces the
 * base fade with an animator clip on its icon; the meta cell keeps the base entry and decides only
 * whether it appears.
 */
#include "Velkit/LevelEnd/Rewards/CurrencyRewardViews.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace velkit {
namespace {

float MetaAmount() {
    return Systems().LevelSystem().ActiveLevelData().SecondaryRewardData.RewardAmount;
}

} // namespace

CoinsLevelCompleteRewardView::CoinsLevelCompleteRewardView(ui::Node& cell)
    : LevelCompleteRewardView(cell, LevelCompleteRewardType::Coins, "common/coins_2") {
    // The base then leaves the cell's alpha alone and scales the block in on every kind of screen;
    // the clip below fades the icon instead.
    _isFadingFromAnimator = true;
    const Clip jingle = Clip()
                            .Fade(*_icon, {{0, 0}, {0.15f, 1}})
                            .Rotate(*_icon, {{0, 0}, {0.2f, 9}, {0.35f, -7}, {0.5f, 4}, {0.65f, 0}});
    _coinAnimator = _icon->Add<Animator>().AddState("Idle").AddState("CoinIn", jingle, {.Then = "Idle"});
}

void CoinsLevelCompleteRewardView::PlayAnimation(const LevelCompleteRewardAnimConfigs& animConfigs,
                                                 float currentScaleMultiplier, float textDelayPerIteration,
                                                 bool isStarsLevelComplete) {
    // Reset leaves the cell at alpha 0 and the base will not fade this one, so without this line
    // it would stay invisible.
    _cell->Group().SetAlpha(1);
    LevelCompleteRewardView::PlayAnimation(animConfigs, currentScaleMultiplier, textDelayPerIteration,
                                           isStarsLevelComplete);
}

void CoinsLevelCompleteRewardView::SetRewardText(float textDelay, float textDuration) {
    CountTo(static_cast<float>(Systems().LevelSystem().CoinsOnLevelComplete()), textDelay, textDuration);
}

MetaLevelCompleteRewardView::MetaLevelCompleteRewardView(ui::Node& cell)
    : LevelCompleteRewardView(cell, LevelCompleteRewardType::Meta, "common/gem") {}

bool MetaLevelCompleteRewardView::IsRewardActive() const {
    // An eligible level that pays 0 still gets no cell.
    return Systems().LevelSystem().ActiveLevelInfo().IsEligibleForMetaCurrency && MetaAmount() > 0;
}

void MetaLevelCompleteRewardView::SetRewardText(float textDelay, float textDuration) {
    CountTo(MetaAmount(), textDelay, textDuration);
}

} // namespace velkit

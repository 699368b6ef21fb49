/*
 * Replays on the header's bar the points won since the last visit, as a chain of steps that each
 * fill the bar towards a target. Show paints the first step's start at once, then schedules one
 * PlayStep per step and answers when the chain is over. SetStep paints a still state, and PlayStep
 * begins with it before animating to the step's end. Tweens and timers all belong to _motion, so
 * the next Show can drop them.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassItemView.h"

#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

/// Lets the screen arrive first.
constexpr float StartDelay = 0.2f;

} // namespace

void BattlePassItemView::ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) {
    Refs.Collectable->SetSprite(configs.CollectableIcon);
    Refs.ProgressBg->SetTint(configs.CollectableProgressBgColor);
    Refs.TierRewardView->Paint(configs.StepBgColor, configs.StepBgColor, configs.HeaderDarkLineColor);
}

float BattlePassItemView::Show(const BattlePassAccessSystem& access) {
    // Drops a replay left from an earlier Show, whose remaining steps would paint over this one.
    // The scales are reset by hand, because a tween cut short can leave them in between.
    _motion.Reset();
    Refs.Face->SetLocalScale(1);
    Refs.Collectable->SetLocalScale(1);
    Refs.BankRewardView->Amount->SetText(std::to_string(access.BankIncreament()));

    const ProgressStep now = CurrentStep(access);
    const std::vector<ProgressStep> steps = StepsSinceLastVisit(access);
    float delay = StartDelay;
    if (steps.empty()) {
        SetStep(now);
        return delay;
    }

    SetStep(steps.front());
    Boop();
    // With three steps and a duration of d, they start at 0.2, 0.2 + d and 0.2 + 2d seconds, and
    // the answer is 0.2 + 3d.
    for (const ProgressStep& step : steps) {
        battlepass::After(_motion, delay, [this, step] { PlayStep(step); });
        delay += BattlePassViewConfigs::Get().ItemProgressDuration;
    }
    // A complete last step leaves the bar full, so the current step is painted afterwards to show
    // what is earned next.
    if (steps.back().IsComplete()) {
        battlepass::After(_motion, delay, [this, now] { SetStep(now); });
    }
    return delay;
}

void BattlePassItemView::SetStep(const ProgressStep& step) {
    Refs.TierRewardView->SetActive(step.Tier.has_value());
    // A step without a tier is for the bank. The number is then set to 0, but its face is hidden.
    Refs.BankRewardView->SetActive(!step.Tier);
    Refs.TierNumberText->SetText(std::to_string(step.Tier.value_or(0)));
    Refs.FillBar->SetFillAmount(ShareOf(step.Start, step.Target));
    Refs.ProgressText->SetText(fmt::format("{}/{}", step.Start, step.Target));
}

void BattlePassItemView::PlayStep(const ProgressStep& step) {
    SetStep(step);
    const float seconds = step.IsComplete() ? 0.35f : 0.2f;
    const auto count = [this, step](int points) {
        Refs.ProgressText->SetText(fmt::format("{}/{}", points, step.Target));
    };
    const auto motion =
        tween::Sequence(_motion)
            .Append(tween::Fill(Refs.FillBar, ShareOf(step.End, step.Target), seconds).Ease(Ease::Linear))
            .Join(tween::Int(_motion, step.Start, step.End, seconds, count));
    // The face swells from 0.3 s and is back at 0.5 s, after the 0.35 s fill has ended. An
    // ItemProgressDuration under 0.5 would start the next step over this motion.
    if (step.IsComplete()) {
        motion.InsertCallback(0.2f, [this] { Refs.Particle->Play(); })
            .Insert(0.3f, tween::Scale(Refs.Face, 1.3f, 0.1f).Ease(Ease::Linear))
            .Insert(0.4f, tween::Scale(Refs.Face, 1, 0.1f).Ease(Ease::Linear));
    }
}

void BattlePassItemView::Boop() {
    const auto& configs = BattlePassViewConfigs::Get();
    const float half = configs.ItemBoopDuration / 2;
    tween::Sequence(_motion)
        .AppendInterval(configs.ItemBoopStartDelay)
        .Append(tween::Scale(Refs.Collectable, configs.ItemBoopScale, half).Ease(Ease::OutSine))
        .Append(tween::Scale(Refs.Collectable, 1, half).Ease(Ease::OutBack));
}

} // namespace velkit

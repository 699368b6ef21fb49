/*
 * Paints the play button for a level and moves its texts from the large number alone to the label
 * over the number. Show stores the state that AnimateLevelText and BopDifficulty read later, so it
 * has to run before their steps do. Texts and difficulty badge have a sequence each, and a new run
 * kills the old one of its kind first.
 */
#include "Velkit/MainMenu/Saga/SagaPlayButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/Theme/WidgetThemeConfigs.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

/// Faint enough to leave the button its lip.
constexpr float GlowAlpha = 0.3f;

} // namespace

void SagaPlayButton::Show(LevelDifficultyType difficulty, SagaPlayButtonState state, UIColor color) {
    const bool isCompleted = state == SagaPlayButtonState::Completed;
    _state = state;
    _refs.CompletedObj->SetActive(isCompleted);
    // A completed level is drawn as a Normal one, whatever its real difficulty.
    ShowDifficulty(isCompleted ? LevelDifficultyType::Normal : difficulty);
    _refs.Button->Glow().SetActive(!isCompleted);
    _refs.Button->SetColor(color);
    _refs.Button->Glow().SetAlpha(GlowAlpha);
    _refs.SubText->SetTextType(ThemeTextType::None);
    _refs.SubText->SetTint(BaseButtonConfigs::Of(color).SubTextColor);
    _refs.Button->Label->SetKey(state == SagaPlayButtonState::Replay ? Key::Common_Replay : Key::Common_Play);
    ShowStreak();
}

void SagaPlayButton::ForceUpdate(LevelDifficultyType difficulty, SagaPlayButtonState state, UIColor color) {
    Show(difficulty, state, color);
    if (state == SagaPlayButtonState::Completed) {
        _refs.Button->Motion().PlayIdleAnimation();
        RepositionTexts();
    } else {
        SnapLevelText();
        _refs.Button->Motion().PlayCTAAnimation();
    }
}

void SagaPlayButton::ShowStreak() {
    _refs.StreakObj->SetActive(Systems().StreakSystem().IsUnlocked());
}

void SagaPlayButton::RepositionTexts() {
    // A sequence still running would carry the texts away from the starting pose set below.
    _playButtonSeq.Kill();
    _refs.Button->Label->Scaled(_viewConfigs.DefaultBopScale).SetActive(false);
    _refs.SubText->Scaled(_viewConfigs.SubTextMaxScale).SetAnchoredY(_viewConfigs.SubTextYAnimationPosition);
    _hardObj->SetLocalScale(_viewConfigs.DifficultyBGMinScale);
    _superHardObj->SetLocalScale(_viewConfigs.DifficultyBGMinScale);
}

void SagaPlayButton::SnapLevelText() {
    _refs.Button->Label->Scaled(_viewConfigs.DefaultBopScale).SetActive(true);
    _refs.SubText->Scaled(_viewConfigs.SubTextMinScale).SetAnchoredY(_viewConfigs.SubTextYDefaultPosition);
}

void SagaPlayButton::AnimateLevelText(Action onStart, Action onComplete) {
    const SagaPlayButtonConfigs& configs = _viewConfigs;
    AdaptiveText& label = *_refs.Button->Label;
    AdaptiveText& level = *_refs.SubText;
    _playButtonSeq.Kill();
    // The steps add up to the delay, the shrink and two bops: with 0.2 s, 0.3 s and 0.1 s the end
    // comes after 0.7 s. Number and position move together through Join, and the label is switched
    // on only when they have arrived.
    _playButtonSeq =
        tween::Sequence(*this)
            .AppendCallback([this, onStart] {
                // This goes first because the callback may call Show and so change the state
                // tested next.
                Invoke(onStart);
                if (_state != SagaPlayButtonState::Replay) {
                    _refs.Button->Motion().PlayDefaultAnimation();
                }
            })
            .AppendInterval(configs.PreAnimationDelay)
            .Append(tween::Scale(level, configs.SubTextMinScale, configs.SubTextScaleDownDuration).Ease(Ease::Linear))
            .Join(tween::AnchoredMoveY(level, configs.SubTextYDefaultPosition, configs.SubTextScaleDownDuration)
                      .Ease(configs.SubTextScaleDownEase))
            .AppendCallback([&label] { label.SetActive(true); })
            .Append(tween::Scale(label, configs.MaxBopScale, configs.BopDuration).Ease(configs.BopEase))
            .Append(tween::Scale(label, configs.DefaultBopScale, configs.BopDuration).Ease(configs.BopEase))
            .OnComplete(std::move(onComplete));
}

// Hides the badge at the scale from which BopDifficulty will grow it. A difficulty without a badge
// is passed over.
void SagaPlayButton::ScaleDownDifficulty(LevelDifficultyType difficulty) {
    if (const Ref<ui::Node> badge = BadgeOf(difficulty)) {
        badge->Scaled(_viewConfigs.DifficultyStartScale).SetActive(false);
    }
}

void SagaPlayButton::BopDifficulty(LevelDifficultyType difficulty) {
    const Ref<ui::Node> badge = BadgeOf(difficulty);
    if (!badge) {
        return;
    }
    // Capturing by reference is fine here, as the lambda is called only before this function
    // returns.
    const auto scaleTo = [&](float scale) {
        return tween::Scale(badge, scale, _viewConfigs.DifficultyBopDuration).Ease(_viewConfigs.DifficultyBopEase);
    };
    _difficultySeq.Kill();
    // The state is read when the bop starts, so a level that has become Completed keeps its badge
    // hidden while the scaling still runs.
    badge->SetActive(_state != SagaPlayButtonState::Completed);
    // The badge peaks after one DifficultyBopDuration and settles after two, at the same scale
    // that RepositionTexts gives it.
    _difficultySeq = tween::Sequence(*this)
                         .Append(scaleTo(_viewConfigs.DifficultyBGMaxScale))
                         .Append(scaleTo(_viewConfigs.DifficultyBGMinScale));
}

} // namespace velkit

#pragma once

#include "Velkit/MainMenu/BasePlayButton.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/tween/Sequence.h"

namespace velkit {

NAMED_ENUM(SagaPlayButtonState, Play, Replay, Completed);

struct SagaPlayButtonConfigs {
    float PreAnimationDelay = 0;
    float SubTextYAnimationPosition = 0;
    float SubTextYDefaultPosition = 0;
    float SubTextMaxScale = 1;
    float SubTextMinScale = 1;
    float SubTextScaleDownDuration = 0;
    Ease SubTextScaleDownEase = Ease::Linear;
    float DefaultBopScale = 1;
    float MaxBopScale = 1;
    float BopDuration = 0;
    Ease BopEase = Ease::Linear;
    float DifficultyStartScale = 0;
    float DifficultyBGMaxScale = 1;
    float DifficultyBGMinScale = 1;
    float DifficultyBopDuration = 0;
    Ease DifficultyBopEase = Ease::Linear;

    RECORD_FIELDS(PreAnimationDelay, SubTextYAnimationPosition, SubTextYDefaultPosition, SubTextMaxScale,
                  SubTextMinScale, SubTextScaleDownDuration, SubTextScaleDownEase, DefaultBopScale, MaxBopScale,
                  BopDuration, BopEase, DifficultyStartScale, DifficultyBGMaxScale, DifficultyBGMinScale,
                  DifficultyBopDuration, DifficultyBopEase);
};

struct SagaPlayButtonRefs {
    /// Its label says "Play" or "Replay".
    Ref<BaseButton> Button;
    /// The level's number, under the label.
    Ref<AdaptiveText> SubText;
    Ref<Node> CompletedObj;
    /// The streak's badge with its information button.
    Ref<Node> StreakObj;
};

/// The face of a saga's play button, which follows the level chosen on the map.
class SagaPlayButton : public BasePlayButton {
public:
    explicit SagaPlayButton(const SagaPlayButtonRefs& refs) : BasePlayButton(*refs.Button), _refs(refs) {}

    void Show(LevelDifficultyType difficulty, SagaPlayButtonState state, UIColor color);
    /// Also puts the texts in their places for that state.
    void ForceUpdate(LevelDifficultyType difficulty, SagaPlayButtonState state, UIColor color);
    void ShowStreak();

    /// The level's number alone, large.
    void RepositionTexts();
    /// The label over the level's number.
    void SnapLevelText();
    /// From the one to the other.
    void AnimateLevelText(Action onStart, Action onComplete);

    void ScaleDownDifficulty(LevelDifficultyType difficulty);
    void BopDifficulty(LevelDifficultyType difficulty);

private:
    SagaPlayButtonRefs _refs;
    SagaPlayButtonConfigs _viewConfigs = LoadConfig<SagaPlayButtonConfigs>("SagaPlayButtonConfigs");
    SagaPlayButtonState _state = SagaPlayButtonState::Play;
    tween::Sequence _playButtonSeq;
    tween::Sequence _difficultySeq;
};

} // namespace velkit

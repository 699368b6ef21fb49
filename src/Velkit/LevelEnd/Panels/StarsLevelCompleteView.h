#pragma once

#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/LevelEnd/Panels/LevelCompleteParts.h"
#include "engine/tween/Tween.h"

namespace velkit {

class IStarLevelSystem;
class LevelCompleteStarFlowSystem;
class LivesPanelView;
class WarningView;

/// Which delay the coins fly after.
NAMED_ENUM(StarLevelCompleteViewContext, AllStars, LessStars);

/// Durations and delays are seconds, but for the coins', which are milliseconds.
struct StarsLevelCompleteViewConfigs : BaseLevelCompleteViewConfigs {
    std::vector<TextData> ConsolationTexts;
    /// How far things slide out and in.
    float ScreenOutDelta = 0;
    float MoveOutDuration = 0;
    float MoveInDuration = 0;
    float DelayBeforeReplayCTA = 0;
    /// How far the rewards rise for the mechanic bar.
    float OffsetForRewardContainer = 0;
    int CurrencyAnimDelayWith3Stars = 0;
    int CurrencyAnimDelayWithout3Star = 0;
    bool SlideInRewardAfterWarning = false;
    bool SlideInRewardAfterStarInfo = false;
    float RewardContainerLessStarBaseDelay = 0;

    RECORD_FIELDS_WITH_BASE(BaseLevelCompleteViewConfigs, ConsolationTexts, ScreenOutDelta, MoveOutDuration,
                            MoveInDuration, DelayBeforeReplayCTA, OffsetForRewardContainer, CurrencyAnimDelayWith3Stars,
                            CurrencyAnimDelayWithout3Star, SlideInRewardAfterWarning, SlideInRewardAfterStarInfo,
                            RewardContainerLessStarBaseDelay);
};

/// One way to play the level again.
struct ReplayOption {
    Ref<BaseButton> Button;
    Ref<Node> Perk;
    Ref<AdaptiveText> PerkText;
};

struct ReplayPanelRefs {
    Ref<ui::Node> ReplayView;
    Ref<ui::Node> StarInfoContainer;
    Ref<AdaptiveText> StarsAchieved;
    Ref<AdaptiveText> ConsolationText;
    Ref<velkit::WarningView> WarningView;

    /// Holds the options and the skip.
    Ref<ui::Node> ReplayButtons;
    ReplayOption Free;
    ReplayOption OnLife;
    ReplayOption OnCoins;
    ReplayOption OnRv;
    Ref<Node> HeartInfinityObj;
    Ref<Node> HeartCountObj;
    Ref<BaseButton> WarningCloseButton;
    Ref<BaseButton> WarningCrossButton;
    Ref<LivesPanelView> LivesPanel;
};

/// The panel of the modes with stars. Short of three it first offers a replay; skipping that may bring up the quit
/// warnings, and then leads to the rewards.
class StarsLevelCompleteView final : public BaseLevelCompleteView {
public:
    void Build(ui::Node& root);

    void Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) override;
    void InitializeButtons() override;
    void Show() override;
    void Hide() override;
    /// Also while its clip plays, and while a skip of the replay slides its warning in, or the choice out and the
    /// rewards in.
    bool IsEntering() const override;

    /// The colour of the free replay's button.
    void SetReplayButton(UIColor buttonColor) { _replay.Free.Button->SetColor(buttonColor); }
    void SetUpRewardsAnimation(StarLevelCompleteViewContext context);

private:
    const BaseLevelCompleteViewConfigs& ViewConfigs() const override { return _viewConfigs; }
    void Play(const std::string& trigger);
    void SetReplayOffered(bool isOffered);
    void ShowRewardsAtOnce();
    void SetupReplayView();
    void SetupReplayOptions();

    void OnClickReplay();
    void OnClickReplayOnRV();
    void ReplayAdShown(bool result);
    void OnClickReplayOnCoins();
    void OnClickReplayOnLife();

    void OnWarningCloseButtonClicked();
    void AnimateOutPrevInReward(Node& prev, bool slideInReward);
    void MoveInReward(bool slideInReward);

    StarsLevelCompleteViewConfigs _viewConfigs =
        LoadConfig<StarsLevelCompleteViewConfigs>("StarsLevelCompleteViewConfigs");
    VictoryStage _stage;
    ReplayPanelRefs _replay;
    Ref<Animator> _animator;
    Ref<LevelCompleteStarFlowSystem> _levelCompleteStarFlowSystem;
    Ref<IStarLevelSystem> _levelStarModeSystem;
    bool _isWarningShown = false;
    /// The slide that a skip starts: the choice out, then the rewards in.
    Tween _skipSlide;
};

} // namespace velkit

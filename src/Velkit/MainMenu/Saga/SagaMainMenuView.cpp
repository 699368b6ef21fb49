/*
 * Keeps a saga's home page in step with the level system, the streak and the zone banner. Whatever
 * brings a change, the play button's face is worked out in UpdatePlayButton, which picks state and
 * colour from a level's info. A forced update also puts the button's texts in place at once, while
 * an unforced one leaves them to AnimatePlayButton's sequence. The streak's timers share one
 * scope, which UpdateStreak clears before it starts new ones.
 */
#include "Velkit/MainMenu/Saga/SagaMainMenuView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/MainMenu/Saga/SagaPlayButton.h"
#include "Velkit/Meta/MetaView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "Velkit/Streak/StreakInfoView.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

// Both streak delays count from the same UpdateStreak call: the bolt comes on at 0.75 s and goes
// off with the title at 2.5 s, so it has 1.75 s to play.
constexpr float BoltDelaySeconds = 0.75f;
constexpr float StreakAnimationSeconds = 2.5f;
constexpr float BannerExitSeconds = 0.8f;

const BaseLevelInfo& ActiveLevel() {
    return Systems().LevelSystem().ActiveLevelInfo();
}

} // namespace

SagaPlayButton& SagaMainMenuView::PlayButton() const {
    // A cast to a reference throws std::bad_cast if the layout put another kind of play button
    // here, so callers need no null check.
    return dynamic_cast<SagaPlayButton&>(*_viewRefs.PlayButton);
}

void SagaMainMenuView::Initialize() {
    MainMenuViewWith::Initialize();
    _viewRefs.LevelSystemCurrencyView->Initialize();
}

void SagaMainMenuView::InitializeButtons() {
    MainMenuViewWith::InitializeButtons();
    OnTap(_viewRefs.ZapStreakInfoButton, [this] {
        Systems().UISystem().ShowView({Views::StreakInfoView, ZapStreakViewData{_viewRefs.StreakBase}});
    });
}

void SagaMainMenuView::Show(const std::any& model) {
    MainMenuViewWith::Show(model);
    _viewRefs.LevelSystemCurrencyView->Show();
    _viewRefs.ZoneCompleted->GetNode().SetActive(false);
    if (!_viewRefs.StreakBase->StreakSection->IsActive()) {
        // Once shown, the badge waits for the streak's own step to change.
        _viewRefs.StreakBase->UpdateVisuals(false);
    }
    _viewRefs.MetaView->Show(ModelAs<SagaMainMenuViewData>(model).ContextType);
    UpdatePlayButton(ActiveLevel(), true);
}

void SagaMainMenuView::Hide() {
    MainMenuViewWith::Hide();
    _viewRefs.LevelSystemCurrencyView->Hide();
}

bool SagaMainMenuView::IsEntering() const {
    const Node& title = *_viewRefs.StreakTitleAnimation;
    return MainMenuViewWith::IsEntering() || (title.IsActiveInHierarchy() && title.LocalScale().x < 1);
}

void SagaMainMenuView::LoadHomeView(LoadHomeContextType context) {
    MainMenuViewWith::LoadHomeView(context);
    if (context == LoadHomeContextType::LevelComplete) {
        PlayButton().RepositionTexts();
    } else {
        PlayButton().SnapLevelText();
    }
    UpdatePlayButton(ActiveLevel(), true);
}

void SagaMainMenuView::PlayButtonUpdate(bool isLevelComplete) {
    // Right after a win the face is that of the level just played, and the texts stay where they
    // are; otherwise it is the active level, forced into place.
    UpdatePlayButton(isLevelComplete ? Systems().LevelSystem().LastLevelInfo() : ActiveLevel(), !isLevelComplete);
}

void SagaMainMenuView::UpdatePlayButton(const BaseLevelInfo& levelInfo, bool forceUpdate) {
    const ILevelSystem& levels = Systems().LevelSystem();
    _viewRefs.CurrentLevel->SetArgs({levels.ActiveLevelForView()});

    // The number shown and this test use the active level even when levelInfo is the last one.
    // With level 12 active and 12 unlocked, a first attempt gives Play in green. A replayed level
    // 7 gives Replay in orange if its stars call for it, and Completed in green if not. Play and
    // Replay cannot both apply, since they need opposite values of IsReplay.
    const bool isNew = !levelInfo.IsReplay && levels.ActiveLevelForView() == levels.MaxUnlockedLevelForView();
    const bool needsReplay = levelInfo.IsReplay && levels.StarProgression().IsReplayRequired(levelInfo.LevelId);
    const auto played = needsReplay ? SagaPlayButtonState::Replay : SagaPlayButtonState::Completed;
    const auto state = isNew ? SagaPlayButtonState::Play : played;
    const UIColor color = needsReplay ? UIColor::Orange : UIColor::Green;
    if (forceUpdate) {
        PlayButton().ForceUpdate(levelInfo.Difficulty, state, color);
    } else {
        PlayButton().Show(levelInfo.Difficulty, state, color);
    }
}

void SagaMainMenuView::AnimatePlayButton(bool canSlideIn, bool canAnimateDifficulty) {
    if (canAnimateDifficulty) {
        // The level is read again at the end: the player may have chosen another by then.
        PlayButton().AnimateLevelText(
            [this] {
                // Unforced, because a forced update would snap the texts to their end places or,
                // for a completed level, kill the very sequence that runs this callback.
                UpdatePlayButton(ActiveLevel(), false);
                PlayButton().ScaleDownDifficulty(ActiveLevel().Difficulty);
            },
            [this] { PlayButton().BopDifficulty(ActiveLevel().Difficulty); });
    } else {
        UpdatePlayButton(ActiveLevel(), false);
    }
    if (canSlideIn) {
        SlideInPlayButton();
    }
    // The queue is started at once and does not wait for the text sequence to end.
    Systems().PopupSystem().ExecutePopupsQueue();
}

void SagaMainMenuView::ShowStreak() {
    PlayButton().ShowStreak();
    UpdateStreak(false);
}

void SagaMainMenuView::UpdateStreak(bool animate) {
    // During a winning spree the title still plays, but no new segment or bolt does.
    const bool hasNewSegment = animate && !Systems().StreakSystem().IsWinningSpree();
    // Timers from an earlier call must go first, or they would switch off the title and bolt of
    // this one.
    _streakAnimation.Reset();
    _viewRefs.StreakBoltAnimation->SetActive(false);
    _viewRefs.StreakTitleAnimation->SetActive(animate);
    _viewRefs.StreakBase->UpdateVisuals(hasNewSegment);
    if (hasNewSegment) {
        tween::DelayedCall(_streakAnimation, BoltDelaySeconds,
                           [this] { _viewRefs.StreakBoltAnimation->SetActive(true); });
    }
    if (animate) {
        tween::DelayedCall(_streakAnimation, StreakAnimationSeconds, [this] {
            _viewRefs.StreakTitleAnimation->SetActive(false);
            _viewRefs.StreakBoltAnimation->SetActive(false);
        });
    }
}

void SagaMainMenuView::ShowZoneCompleted() {
    Animator& banner = *_viewRefs.ZoneCompleted;
    banner.Rebind();
    banner.GetNode().SetActive(true);
    banner.SetTrigger("Show");
    // A step of zero time makes the animator take up the trigger now, so no frame shows the banner
    // in its rebound pose.
    banner.Update(0);
}

void SagaMainMenuView::HideZoneCompleted() {
    _viewRefs.ZoneCompleted->SetTrigger("Hide");
    // The node stays on for 0.8 s so that the exit can be seen.
    tween::DelayedCall(WhileShown(), BannerExitSeconds,
                       [this] { _viewRefs.ZoneCompleted->GetNode().SetActive(false); });
    // The counter has run down to nothing, but the player may have won stars behind the gate already.
    _viewRefs.LevelSystemCurrencyView->Show();
}

} // namespace velkit

#pragma once

#include "Velkit/Meta/BaseMetaContainer.h"
#include "Velkit/Meta/Saga/Map/SagaMapContracts.h"
#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"
#include "Velkit/Meta/Saga/SagaGatedData.h"
#include "Velkit/PopupsQueue/HomeStep.h"

namespace velkit {

class SagaGatedMeta;
class SagaLevelButtonView;
class SagaMetaScrollerController;

/// The map of the star-gated saga. The level at its focus line is the one that the play button starts.
/// What it plays after a win is in SagaMapFlows.cpp.
class SagaMapScrollView : public BaseMetaContainer, public ISagaMapScrollView {
public:
    static SagaMapScrollView& Create(Node& parent, SagaGatedMeta& meta);

    void Initialize() override;
    void Show(const std::any& model) override;
    void ApplyTheme(ThemeType theme) override { _frame.ApplyTheme(theme); }
    void PlayButtonClicked() override;
    void PlayMetaAnimation() override;

    void SetRayCasterState(bool state) override;
    void ScrollToActiveLevelAndShowInfo(float delay, bool isGateClicked) override;
    void LevelButtonClicked(int level) override;

    void SetScrollToLevelButtonState(bool state) { _frame.ScrollBackButton->SetState(state); }
    void ForceSnapToLevel(int level);
    void ForceSnapToGate();
    void DeactivateScrollAnimationInProgress() { _isAnimationInProgress = false; }
    void ScrollEnded() { _isScrolling = false; }

private:
    void InitializeViewData();
    void PlaceOnActiveLevel();
    /// These do nothing for a level that is out of view.
    void Raise(int level, bool canAnimate);
    void LowerAll();
    /// While the map moves by itself it neither takes touches nor chooses levels.
    void SetAnimating(bool isAnimating);
    void HideLevelInfo();

    void OnScrollValueChanged(Vec2 scrollPosition);
    /// The line, below the top of the list, whose level is chosen.
    float FocusLineAt(Vec2 scrollPosition) const;
    void ScrollToLevelClicked();
    Routine ScrollBack();
    Routine ScrollPast(int level);
    Routine ScrollAndShowInfo(int level, float delay, bool isGateClicked);

    Routine BasicCompletionFlow();
    Routine SameLevelFlow();
    Routine GateBlockedFlow();
    Routine GateOpenedFlow();
    Async<void> ShowStarsAndReachGate(bool canScroll);
    Future<> ShowStars();
    /// Once the first-time gate screen closes: the gate's bubble, and on to the level to play.
    void ExplainGateAfterFtue();
    void FinishOnActiveLevel();
    /// It looks locked until the gate has opened, if it is in view and yet to be played.
    void LockLevelBehindGate();
    void LeaveOldZone();

    Ref<SagaGatedMeta> _metaSystem;
    SagaMapFrame _frame;
    Ref<SagaMetaScrollerController> _scrollerController;
    /// The meta's flags as they were when the map was shown.
    SagaGatedScrollAnimationData _scrollAnimationData;
    Ref<SagaLevelButtonView> _activeInfoViewCell;
    int _maxUnlockedLevel = 0;
    /// Where the lowest row rests, below the top of the list.
    float _lowestRowLine = SagaMapFrame::FocusLine;
    /// The player has touched the map since it was shown.
    bool _isScrolling = false;
    bool _isAnimationInProgress = false;
    /// The home page's step that the flow after a win is, taken as it begins, to pass as it ends.
    HomeStep _homeStep;
};

} // namespace velkit

#pragma once

#include "Velkit/Meta/BaseMetaContainer.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedData.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "Velkit/Meta/Saga/Map/SagaMapContracts.h"
#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"
#include "Velkit/PopupsQueue/HomeStep.h"
#include "Velkit/Utility/IScrollRect.h"

namespace velkit {

class BasicSagaGatedLevelButtonView;
class BasicSagaGatedMetaScroller;
class BasicSagaGatedMetaSystem;
class BaseSagaGateView;

/// The map of the basic gated saga. After a win it fills the road into the next level, or into the gate, which it
/// then opens before it moves on to the next zone. A step on a cell that is out of view is over at once.
class BasicSagaGatedMetaView : public BaseMetaContainer, public ISagaMapScrollView, public IScrollRect {
public:
    static BasicSagaGatedMetaView& Create(Node& parent, BasicSagaGatedMetaSystem& meta);

    void Initialize() override;
    void Show(const std::any& model) override;
    void ApplyTheme(ThemeType theme) override { _frame.ApplyTheme(theme); }
    void PlayButtonClicked() override;
    void PlayMetaAnimation() override;

    void SetRayCasterState(bool state) override;
    void ScrollToActiveLevelAndShowInfo(float delay, bool isGateClicked) override;
    void LevelButtonClicked(int level) override;

    // The map brings its levels into view itself; a focus button has nothing to scroll to.
    int TotalCells() const override { return 0; }
    int IndexToFocus() const override { return 0; }
    void OnScrollComplete() override {}

    void SetScrollToLevelButtonState(bool state) { _frame.ScrollBackButton->SetState(state); }
    void ForceSnapToLevel(int level);
    void DeactivateScrollAnimationInProgress() { _isAnimationInProgress = false; }
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }

    // These act on the cell of a level, or on the gate, and do nothing when it is out of view. Those that end in a
    // callback call it at once then.
    void ActivateLevelButton(int levelId, bool canAnimate);
    void DeactivateLevelButton(int levelId, bool canAnimate);
    void ShowLevelInfoView(int levelId);
    void PlayLockWobbleAndShowInfo();
    void PlayLevelFillBarAnimation(int levelId, Action onComplete);
    void PlayGateFillBarAnimation(Action onComplete);
    void PlayGateUnlockAnimation(Action onComplete);
    void AnimateOutFillBarsOnGate(int levelId);
    void SetGateForAnimation();
    void SetLevelForAnimation(int levelId);

private:
    void InitializeViewData();
    void LoadZoneButtons();
    void RefreshCells();
    void OnScrollValueChanged(Vec2 scrollPosition);
    /// The line, below the top of the list, whose level is chosen.
    float ProbeLineAt(Vec2 scrollPosition) const;
    void ScrollToLevelClicked();

    Routine LevelFlow();
    Routine GateFlow();
    Routine ScrollBack();
    Routine ScrollPast(int level);
    Routine ScrollAndShowInfo(float delay, bool isGateClicked);
    Future<> LevelFillBar(int levelId);
    Future<> GateStep(void (BaseSagaGateView::*animation)(Action));

    Ref<BasicSagaGatedMetaSystem> _metaSystem;
    SagaMapFrame _frame;
    BaseSagaMetaViewConfigs _configs = LoadConfig<BaseSagaMetaViewConfigs>("BasicSagaGatedMetaView");
    Ref<BasicSagaGatedMetaScroller> _scrollerController;
    /// The meta's as they were when the map was shown.
    BasicSagaGatedScrollAnimationData _scrollAnimationData;
    std::vector<BasicSagaGatedLevelButtonViewData> _zoneButtonsViewData;
    Ref<BasicSagaGatedLevelButtonView> _infoCell;
    int _maxUnlockedLevel = 0;
    /// How far below the clear line the newest level rests at the end of the scroll, near a zone's first level.
    float _sunkBy = 0;
    /// The player has touched the map since it was shown.
    bool _isScrolling = false;
    bool _isAnimationInProgress = false;
    /// The home page's step that the flow after a win is, taken as it begins, to pass as it ends.
    HomeStep _homeStep;
};

} // namespace velkit

/*
 * Declares the cell that joins a level view and a gate view, and is the handler both of them
 * report to. Show decides which is active, and the data it stores serves the later calls. The
 * small overrides below mostly pass a request from one view to the other or to the map.
 */
#pragma once

#include "Velkit/Meta/Saga/Map/SagaGateView.h"
#include "Velkit/Meta/Saga/Map/SagaInfoBubble.h"
#include "Velkit/Meta/Saga/Map/SagaLevelView.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "Velkit/Meta/Saga/Map/SagaScenery.h"

namespace velkit {

class SagaGatedMeta;

/// One cell of the star-gated map: a level or the gate. Showing it anew ends whatever it was playing.
class SagaLevelButtonView : public ui::ListCell, public ISagaGateButton, public ISagaLevelButton {
public:
    static SagaLevelButtonView& Create(Node& parent, SagaGatedMeta& meta);

    void Show(const SagaGatedLevelButtonViewData& data, ISagaMapScrollView& scrollerView);
    // Lowers the level's button without animation and leaves the gate as it is.
    void RefreshCellView() override { _levelView->DeactivateLevelButton(false); }

    int Level() const { return _buttonViewData.ButtonData.Level; }
    SagaLevelView& LevelView() const { return *_levelView; }
    SagaGateView& GateView() const { return *_gateView; }
    void SetLevelForAnimation() { _levelView->SetLevelForAnimation(_buttonViewData.CanHaveFillBar); }
    /// For a cell that is left behind.
    void FadeOut(float seconds);

    void ShowLevelInfoView();
    void ShowGateInfoView();
    // Closes the level's bubble alone, since the gate's is opened to hide itself.
    void HideInfoView() { _levelInfoView->Close(); }

    void OnLevelButtonClick() override;
    // A tap and the first-time hint take the same path. The flag only tells the scroller which of
    // them it was.
    void OnGateClicked(float delay) override { ExplainGate(delay, true); }
    void OnGateFtue(float delay) override { ExplainGate(delay, false); }
    // Called by the gate as it opens. The level view of this same cell becomes active at zero
    // size, ready for ShowLevelButtonView to grow it.
    void HideLevelButtonView() override { _levelView->HideForGrowth(); }
    Tween ShowLevelButtonView(Action onComplete) override { return _levelView->GrowIn(std::move(onComplete)); }
    // Part of the gate's handler interface; this cell has nothing to do at that moment.
    void GateAnimationPlayed() override {}

private:
    void ExplainGate(float delay, bool isGateClicked);

    Ref<SagaGatedMeta> _metaSystem;
    Ref<ISagaMapScrollView> _scrollerView;
    Ref<ui::CanvasGroup> _group;
    Ref<SagaScenery> _scenery;
    Ref<SagaLevelView> _levelView;
    Ref<SagaGateView> _gateView;
    Ref<SagaInfoBubble> _gateInfoView;
    Ref<SagaInfoBubble> _levelInfoView;
    SagaMetaViewConfigs _viewConfigs;
    // The cell's own copy, replaced by each Show. Level() and the choice of bubble text read it,
    // so they mean nothing before the first Show.
    SagaGatedLevelButtonViewData _buttonViewData;
    // Kept so that Show can end a fade when the cell is reused.
    Tween _fade;
};

} // namespace velkit

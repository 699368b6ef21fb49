#pragma once

#include "Velkit/Meta/Saga/Basic/BasicSagaLevelButtonView.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedData.h"
#include "Velkit/Meta/Saga/Map/BaseSagaGateView.h"
#include "Velkit/Meta/Saga/Map/SagaInfoBubble.h"
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "Velkit/Meta/Saga/Map/SagaScenery.h"

namespace velkit {

/// One cell of the basic sagas' maps: a level, the gate, or a stretch of scenery that only gives the map room to
/// scroll. Showing it anew ends whatever it was playing.
class BasicSagaGatedLevelButtonView : public ui::ListCell, public ISagaGateButton, public ISagaLevelButton {
public:
    static BasicSagaGatedLevelButtonView& Create(Node& parent);

    void Show(const BasicSagaGatedLevelButtonViewData& data, ISagaMapScrollView& scrollerView);
    /// A level alone, as the basic saga's column shows it.
    void ShowLevel(int level, MetaSagaButtonState buttonState);
    /// Scenery alone.
    void ShowFiller(int level);
    void RefreshCellView() override { _levelView->DeactivateLevelButton(false); }

    int Level() const { return _buttonViewData.ButtonData.Level; }
    bool IsGate() const { return _buttonViewData.ButtonData.IsGate; }
    bool CanHaveFillBar() const { return _buttonViewData.CanHaveFillBar; }
    BasicSagaLevelButtonView& LevelView() const { return *_levelView; }
    BaseSagaGateView& GateView() const { return *_gateView; }

    /// "Play this level next!", which stays until `HideInfoView`.
    void ShowLevelInfoView();
    void HideInfoView() { _levelInfoView->Close(); }

    void OnLevelButtonClick() override;
    void OnGateClicked(float delay) override;
    void OnGateFtue(float delay) override;
    void HideLevelButtonView() override { _levelView->HideForGrowth(); }
    Tween ShowLevelButtonView(Action onComplete) override { return _levelView->GrowIn(std::move(onComplete)); }
    void GateAnimationPlayed() override {}

private:
    void Clear();
    /// Over the gate, or under it when the gate stands high on the map.
    void OpenGateInfo();

    Ref<ISagaMapScrollView> _scrollerView;
    Ref<SagaScenery> _scenery;
    Ref<BasicSagaLevelButtonView> _levelView;
    Ref<BaseSagaGateView> _gateView;
    Ref<SagaInfoBubble> _gateInfoView;
    Ref<SagaInfoBubble> _levelInfoView;
    SagaMetaViewConfigs _viewConfigs;
    BasicSagaGatedLevelButtonViewData _buttonViewData;
};

} // namespace velkit

#pragma once

#include "Velkit/Meta/BaseMetaContainer.h"
#include "Velkit/Meta/Saga/Basic/BasicSagaData.h"
#include "Velkit/Meta/Saga/Map/SagaMapFrame.h"
#include "Velkit/PopupsQueue/HomeStep.h"

namespace velkit {

class BasicSagaMetaScrollerController;
class BasicSagaMetaSystem;
class BasicSagaLevelButtonView;

/// The basic saga's column, the newest level at its focus line. After a win it scrolls on by one row and fills the
/// road into the new level.
class BasicSagaMetaView : public BaseMetaContainer {
public:
    static BasicSagaMetaView& Create(Node& parent, BasicSagaMetaSystem& meta);

    void Initialize() override;
    void Show(const std::any& model) override;
    void ApplyTheme(ThemeType theme) override { _frame.ApplyTheme(theme); }
    void PlayButtonClicked() override;
    void PlayMetaAnimation() override;

    void ForceSnapToLevel(int level);
    void SetRayCasterState(bool state);
    bool IsAnimationInProgress() const { return _isAnimationInProgress; }

private:
    void LoadRows();
    /// The rows with scenery below them, for the column to scroll on from where it stood before the win.
    void AddDummyLevels();
    void OnScrollChanged();
    BasicSagaLevelButtonView* LevelView(int level) const;
    Routine Animate();

    Ref<BasicSagaMetaSystem> _metaSystem;
    SagaMapFrame _frame;
    Ref<BasicSagaMetaScrollerController> _scrollerController;
    BasicSagaMetaViewConfigs _viewConfigs = LoadConfig<BasicSagaMetaViewConfigs>("BasicSagaMetaView");
    BasicSagaScrollAnimationData _scrollAnimationData;
    std::vector<BasicSagaLevelButtonViewData> _zoneButtonsViewData;
    /// Where a jump puts the top of its row, so that the newest level lies on the focus line.
    float _rowLine = 0;
    bool _isAnimationInProgress = false;
    /// The home page's step that the flow after a win is, taken as it begins, to pass as it ends.
    HomeStep _homeStep;
};

} // namespace velkit

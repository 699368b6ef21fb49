#pragma once

#include "Velkit/LevelEnd/Panels/LevelCompleteParts.h"

namespace velkit {

struct BasicFullScreenLevelCompleteViewConfigs : BaseLevelCompleteViewConfigs {
    /// How far the rewards rise for the mechanic bar.
    float OffsetForRewardContainer = 0;
    /// In milliseconds.
    int CurrencyAnimDelay = 0;

    RECORD_FIELDS_WITH_BASE(BaseLevelCompleteViewConfigs, OffsetForRewardContainer, CurrencyAnimDelay);
};

/// The full-screen panel of a win that has no stars.
class BasicFullScreenLevelCompleteView final : public BaseLevelCompleteView {
public:
    void Build(ui::Node& root);

    void Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) override;
    void Show() override;
    void Hide() override;
    /// Also while its clip plays.
    bool IsEntering() const override;

private:
    const BaseLevelCompleteViewConfigs& ViewConfigs() const override { return _viewConfigs; }

    BasicFullScreenLevelCompleteViewConfigs _viewConfigs =
        LoadConfig<BasicFullScreenLevelCompleteViewConfigs>("BasicFullScreenLevelCompleteViewConfigs");
    VictoryStage _stage;
    Ref<Animator> _animator;
};

} // namespace velkit

#pragma once

#include "Velkit/LevelEnd/Panels/BaseLevelCompleteView.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

/// The panel that is a popup. It also grants the level's meta currency.
class BasicLevelCompleteView final : public BaseLevelCompleteView {
public:
    void Build(ui::Node& root);

    void Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) override;
    void InitializeTexts() override;
    void Show() override;
    void Hide() override;

    void SetUpRewardsAnimation() { AnimateCoinCurrency(2000); }

private:
    const BaseLevelCompleteViewConfigs& ViewConfigs() const override { return _viewConfigs; }

    BaseLevelCompleteViewConfigs _viewConfigs =
        LoadConfig<BaseLevelCompleteViewConfigs>("BasicLevelCompleteViewConfigs");
    BasePopUpViewRefs _frame;
};

} // namespace velkit

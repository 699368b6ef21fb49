#pragma once

#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/GameplayHud/Stars/BaseStarView.h"
#include "Velkit/StarSystem/ILevelStar.h"

namespace velkit {

/// The star mode's row: a wrong move knocks a star out, and a revive brings them back.
class StarsLevelView final : public BaseLevelView, public IStarLevelView {
public:
    static StarsLevelView& Create(Node& parent);

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void ApplyTheme(ThemeType theme) override;

    void AddStars(int remainingStars) override;
    void DeductStars(int remainingStars) override;

private:
    void MakeStars(int count);

    StarsViewConfigs _viewConfigs = LoadConfig<StarsViewConfigs>("StarsViewConfigs");
    std::vector<Ref<BaseStarView>> _stars;
};

} // namespace velkit

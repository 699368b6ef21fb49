#pragma once

#include "Velkit/GameplayHud/Stars/StarViewConfigs.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace velkit {

/// One star of the HUD: a fill that can fall off its base, and come back.
class BaseStarView : public Component {
public:
    /// Adds the two pictures to `node`.
    BaseStarView(ui::Node& node, float size);

    /// `config` must outlive the star.
    virtual void Initialize(const BaseStarLevelViewConfig& config);
    virtual void Show();
    virtual void Hide() {}
    virtual void ResetFillStar();
    virtual void StarLost();
    virtual void StarGained();
    void ApplyTheme();

    void SetStarFillState(bool state) { _starFillImage->SetActive(state); }
    /// False from the moment it begins to fall.
    bool IsStarActive() const { return _starFillImage->IsActiveInHierarchy() && !_isFalling; }

protected:
    StarBGType _starBGType = StarBGType::Active;

private:
    Ref<ui::Image> _starBaseImage;
    Ref<ui::Image> _starFillImage;
    Vec3 _starFillScale{1};
    Vec3 _starFillDefaultPosition{0};
    const BaseStarLevelViewConfig* _viewConfigs = nullptr;
    tween::Sequence _motion;
    bool _isFalling = false;
};

/// A star of the star mode's row. It is hidden between levels.
class StarsView final : public BaseStarView {
public:
    using BaseStarView::BaseStarView;

    void Initialize(const BaseStarLevelViewConfig& config) override;
    void Show() override;
    void Hide() override;
};

/// A star on the star timer's bar, whose base changes with its state.
class StarsTimerView final : public BaseStarView {
public:
    using BaseStarView::BaseStarView;
    using BaseStarView::Initialize;

    void Initialize(float posX, const StarTimerViewConfigs& viewConfigs);
    void ResetFillStar() override;
    void StarLost() override;
    void StarGained() override;
};

} // namespace velkit

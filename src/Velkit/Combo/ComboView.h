#pragma once

#include "Velkit/Combo/ComboViewConfigs.h"
#include "Velkit/Combo/IComboView.h"
#include "Velkit/Kit.h"
#include "engine/tween/Sequence.h"

namespace engine {
class ParticleSystem;
}

namespace engine::ui {
class CanvasGroup;
class Node;
class Text;
} // namespace engine::ui

namespace velkit {

/// The combo count in the top HUD. It bounces at each success, and shrinks as its time runs out.
class ComboView : public Component, public IComboView {
public:
    /// The template: a box of 480 by 160, for the caller to place.
    static ComboView& Create(ui::Node& parent);
    ui::Node& Box() const { return *_box; }

    /// Becomes the combo system's view.
    void Initialize();
    void ResetView();

    void UpdateCombo(int comboCount, float comboWindow) override;
    void BreakCombo() override;
    void LevelStart() override { ResetView(); }

private:
    ComboViewConfigs _viewConfigs = LoadConfig<ComboViewConfigs>("ComboViewConfigs");
    Ref<ui::Node> _box;
    Ref<ui::Text> _comboText;
    Ref<ui::CanvasGroup> _canvasGroup;
    Ref<Node> _comboTransform;
    Ref<ParticleSystem> _comboParticleSystem;
    tween::Sequence _bupSequence;
};

} // namespace velkit

/*
 * Builds the combo view's node tree and hands the parts to the fields that the animations use. The
 * box carries the alpha group, and the sparks and the label are created inside it.
 */
#include "Velkit/Combo/ComboView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"

namespace velkit {
namespace {

constexpr Color Amber = Color::Hex(0xFFCB45);
constexpr Color AmberLip = Color::Hex(0xB86A00);

// A short burst that doesn't start when its node is enabled, because UpdateCombo plays it
// explicitly at each shown success.
ParticleEffect Sparks() {
    return {.Picture = "particles/spark",
            .PlayOnEnable = false,
            .Duration = 0.05f,
            .Burst = 8,
            .StartArea = {110, 10},
            .StartRadius = 40,
            .Lifetime = {0.3f, 0.5f},
            .Speed = {260, 520},
            .Size = {30, 54},
            .Colors = {Amber, Color::Hex(0xFFA91F)},
            .Drag = 0.99f,
            .SizeOverLife = {1, 1, 0}};
}

} // namespace

ComboView& ComboView::Create(ui::Node& parent) {
    return Instantiate<ComboView, ui::Node>(parent, "ComboView", [](ui::Node& box, ComboView& view) {
        // Hidden until UpdateCombo activates it.
        view._box = box.Size(480, 160).Hidden();
        view._canvasGroup = box.Group();
        view._comboParticleSystem = ui::Box(box).Named("Sparks").Add<ParticleSystem>(Sparks());
        const TextStyle style{.Size = 104, .Wrap = false, .Effect = TextEffect::Raised(AmberLip, 0.06f)};
        // The label rests at its parent's origin, which must be the middle however the box itself is anchored.
        auto& middle = ui::Box(box).Named("Middle").Stretch();
        view._comboText = ui::AddText(middle, "", style, Amber).Named("ComboText").Stretch();
        // The label itself is what gets scaled and shaken, so the sparks and the box stay still,
        // while the group on the box fades the whole view.
        view._comboTransform = view._comboText;
    });
}

} // namespace velkit

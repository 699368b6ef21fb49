/*
 * Builds the node tree of the tutorial mask and hands its parts to two holders: the view's
 * references and the BaseTutorialMask component on the root. The registration at the end ties the
 * builder to Views::TutorialMaskView.
 */
#include "Velkit/TutorialMask/TappingHand.h"
#include "Velkit/TutorialMask/TutorialMaskView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr float HoleSize = 360;

void BuildTutorialMask(ui::Node& root, TutorialMaskViewRefs& refs) {
    auto& container = ui::Box(root, "Container").Stretch();
    auto& mask = root.Add<BaseTutorialMask>();
    refs.ContainerRect = container;
    refs.Overlay = widgets::Dimmer(container, 0.78f);
    refs.BaseTutorialMask = mask;
    mask.Container = container;

    // Cutout and button share the Shape node and the same size, so the MaskScale that Show sets on
    // that node resizes the visible hole and the tappable area together.
    mask.BackgroundSoftMaskTrasform = ui::Box(container, "Hole");
    refs.MaskTransform = ui::Box(*mask.BackgroundSoftMaskTrasform, "Shape");
    refs.SoftMask = ui::AddCutout(*refs.MaskTransform, *refs.Overlay).Size(HoleSize);
    mask.BackgroundSoftMaskFrameTransform = refs.SoftMask;
    refs.UseButton = ui::AddButton(*refs.MaskTransform, "Use").Size(HoleSize);

    mask.HandsContainer = TappingHand::Create(container, 0.75f, 0.5f);
    mask.ArrowContainer = ui::Box(container, "Pointer").Hidden();
    mask.Arrow = widgets::Picture(*mask.ArrowContainer, "tutorial/pointer", 240);
}

const ViewTemplate<TutorialMaskView> Registration{Views::TutorialMaskView, BuildTutorialMask};

} // namespace
} // namespace velkit

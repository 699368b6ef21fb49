/*
 * Builds the blocker view as a single stretched, blocking box and registers that builder under
 * Views::Blocker by static initialisation.
 */
#include "Velkit/UI/ViewTemplate.h"
#include "engine/ui/Ui.h"
#include "puzzle/input/BlockerView.h"

namespace puzzle {
namespace {

void BuildBlocker(ui::Node& root, BlockerViewRefs& refs) {
    refs.ContainerRect = ui::Box(root.Stretch()).Named("Overlay").Stretch().Blocking();
}

const ViewTemplate<BlockerView> Registration{Views::Blocker, BuildBlocker};

} // namespace
} // namespace puzzle

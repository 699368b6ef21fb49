/*
 * Builds the processing view's node tree and registers it under the view's name.
 */
#include "Velkit/IAP/ProcessingView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void BuildProcessing(ui::Node& root, ProcessingViewRefs& refs) {
    auto& content = widgets::FullScreenFrame(root, refs);
    auto& ring = widgets::Icon(content, "icons/spinner", 240, Role::OnFace).At(Anchor::Center);
    // Both references point to the same ring; ProcessingView turns it through the second.
    refs.ProcessingImage = ring;
    refs.ProcessingIconTransform = ring;
}

const ViewTemplate<ProcessingView> Registration{Views::ProcessingView, BuildProcessing};

} // namespace
} // namespace velkit

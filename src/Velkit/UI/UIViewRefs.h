#pragma once

#include "Velkit/Kit.h"

namespace engine {
class Camera;
}

namespace velkit {

/// Where the main scene keeps its views.
struct UIViewRefs {
    /// A rectangle that fills the canvas.
    Ref<Node> ViewContainer;
    Ref<Camera> UICamera;
};

} // namespace velkit

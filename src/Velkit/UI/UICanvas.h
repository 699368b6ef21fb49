#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Canvas.h"

namespace velkit {

/// The layer of everything on a UI canvas. Layers 0 and 1 are the board's.
inline constexpr int UILayer = 5;

/// A canvas with a camera of its own, drawn over the board. A canvas that must cover the views takes another
/// layer and a higher order.
ui::Canvas& AddUICanvas(Node& scene, int layer = UILayer, int cameraOrder = 10);

/// The main scene's canvas, with the container that the UI system opens its views in.
ui::Canvas& AddViewsCanvas(Node& scene);

} // namespace velkit

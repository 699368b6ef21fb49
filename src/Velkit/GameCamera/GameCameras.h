#pragma once

#include "Velkit/GameCamera/CameraRefs.h"

namespace velkit {

/// Nodes on this layer are drawn by the overlay camera: over the whole board, under the UI.
inline constexpr int BoardOverlayLayer = 1;

/// The cameras of a game's scene: one that looks down on the board at the configured tilt, and the overlay on it.
CameraRefs AddGameCameras(Node& parent);

} // namespace velkit

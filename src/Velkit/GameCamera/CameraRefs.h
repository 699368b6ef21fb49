#pragma once

#include "Velkit/Kit.h"
#include "engine/render/Camera.h"

namespace velkit {

struct CameraConfig;

/// The cameras of a game scene.
struct CameraRefs {
    Ref<engine::Camera> Camera;
    /// Draws effects over the board; it must keep the board camera's size.
    Ref<engine::Camera> OverlayCamera;
    const CameraConfig* Config = nullptr;
};

} // namespace velkit

#pragma once

#include "engine/Core.h"

namespace engine {

/// What may be traded for speed on a weak device.
struct RenderQuality {
    /// Samples per pixel in frames that have meshes, up to 4; 0 leaves their edges rough. Flat things smooth their own.
    int MeshSamples = 4;
    RECORD_FIELDS(MeshSamples);

    static const RenderQuality& Active() { return AppLocal<RenderQuality>(); }
    static void SetActive(const RenderQuality& quality) {
        AppLocal<RenderQuality>() = quality;
        Engine::RequestRedraw();
    }
};

} // namespace engine

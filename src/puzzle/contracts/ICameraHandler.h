#pragma once

#include "puzzle/Puzzle.h"

namespace engine {
class Camera;
}

namespace puzzle {

/// The board camera as the rest of the puzzle sees it.
class ICameraHandler {
public:
    virtual ~ICameraHandler() = default;

    virtual void ZoomOutForLevelComplete() = 0;
    /// Brings the whole board into view; calls back at once when it already is.
    virtual void ZoomOutForBooster(Action onComplete) = 0;
    virtual void ZoomIn(float targetsize, float delay, Action onComplete) = 0;
    virtual Vec3 GetCameraPosition() = 0;
    virtual Camera* GetCamera() = 0;
    /// The orthographic size at which the whole board is framed.
    virtual float GetCameraDefaultSize() = 0;
    virtual void PanToTargetPosition(Vec3 targetPos, Action onComplete) = 0;
    virtual bool IsUsingFixedMaxZoom() = 0;
};

} // namespace puzzle

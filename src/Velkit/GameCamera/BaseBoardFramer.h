#pragma once

#include "Velkit/GameCamera/CameraSystemConfigs.h"
#include "Velkit/Kit.h"
#include "engine/render/Camera.h"

namespace velkit {

/// Places a camera so that a board fits within the screen's margins, and sits in their middle.
class BaseBoardFramer {
public:
    virtual ~BaseBoardFramer() = default;

    void Initialize(Ref<Camera> targetCamera, const CameraSystemConfigs& configs);
    /// Frames a board that reaches from the origin along x and z. Gives the distance or the
    /// orthographic size that it took, or 0 without a camera.
    float PositionCamera(float boardWidth, float boardLength);
    /// The share of the screen's top that the board keeps clear of, when it is more than the configured margin.
    void SetTopClearance(float share) { _topClearance = share; }

protected:
    virtual float FitBoard() = 0;

    void PlaceCamera(float distance) const;
    bool BoardFitsInView() const;
    void CenterBoardWithinMargins() const;

    const CameraSystemConfigs* _Configs = nullptr;
    Ref<Camera> _TargetCamera;

private:
    Rect Margins() const;

    Vec3 _BoardCenter;
    float _topClearance = 0.0f;
};

/// For a perspective camera: backs away until the board fits.
class BoardFramer final : public BaseBoardFramer {
    float FitBoard() override;
};

/// For an orthographic camera: widens the view until the board fits.
class BoardFramerOrtho final : public BaseBoardFramer {
    float FitBoard() override;
};

} // namespace velkit

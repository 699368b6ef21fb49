/*
 * Finds a camera position from which the whole board lies inside the screen margins.
 * PositionCamera sets the board's centre, lets the derived class search for a distance or size,
 * then centres the result. Initialize must come first, as it supplies the camera and the settings.
 */
#include "Velkit/GameCamera/BaseBoardFramer.h"

namespace velkit {
namespace {

constexpr float OrthographicDistance = 30.0f;

} // namespace

void BaseBoardFramer::Initialize(Ref<Camera> targetCamera, const CameraSystemConfigs& configs) {
    _TargetCamera = targetCamera;
    // Only the address is kept, so the configs must outlive the framer.
    _Configs = &configs;
}

float BaseBoardFramer::PositionCamera(float boardWidth, float boardLength) {
    if (!_TargetCamera) {
        Log::Error("BoardFramer: Missing references. Please assign targetCamera and boardRoot.");
        return 0.0f;
    }
    _BoardCenter = {boardWidth / 2.0f, 0.0f, boardLength / 2.0f};
    const float distance = FitBoard();
    CenterBoardWithinMargins();
    return distance;
}

void BaseBoardFramer::PlaceCamera(float distance) const {
    const float tilt = _Configs->TiltAngle * DegreesToRadians;
    // Only the position is set; the camera must already be pitched by the same angle to look at
    // the centre.
    _TargetCamera->GetNode().SetPosition(_BoardCenter + Vec3{0.0f, std::sin(tilt), -std::cos(tilt)} * distance);
}

Rect BaseBoardFramer::Margins() const {
    // With the default margins this spans 0.1 to 0.9 across and 0.25 to 0.85 up; a top clearance
    // of 0.3 lowers the upper edge to 0.7.
    return {{_Configs->BoardMarginLeft, _Configs->BoardMarginBottom},
            {1.0f - _Configs->BoardMarginRight, 1.0f - std::max(_Configs->BoardMarginTop, _topClearance)}};
}

bool BaseBoardFramer::BoardFitsInView() const {
    const Vec3 far = _BoardCenter * 2.0f;
    const std::array corners{Vec3{}, Vec3{far.x, 0.0f, 0.0f}, Vec3{0.0f, 0.0f, far.z}, far};
    return std::ranges::all_of(
        corners, [this](Vec3 corner) { return Margins().Contains(Vec2(_TargetCamera->WorldToViewport(corner))); });
}

void BaseBoardFramer::CenterBoardWithinMargins() const {
    const Ray ray = _TargetCamera->ViewportRay(Margins().Center());
    if (const auto distance = ray.DistanceToPlane(_BoardCenter, axis::Up)) {
        Node& camera = _TargetCamera->GetNode();
        // Both points lie in the board's plane, so the camera slides without changing height.
        camera.SetPosition(camera.Position() + _BoardCenter - ray.At(*distance));
    }
}

float BoardFramer::FitBoard() {
    float distance = _Configs->InitialDistance;
    PlaceCamera(distance);
    for (int test = 0; test < _Configs->MaxIterations && !BoardFitsInView(); ++test) {
        distance += _Configs->IterationDistanceDelta;
        PlaceCamera(distance);
    }
    return distance;
}

float BoardFramerOrtho::FitBoard() {
    float size = _Configs->InitialDistance;
    _TargetCamera->SetOrthographicSize(size);
    PlaceCamera(OrthographicDistance);
    for (int test = 0; test < _Configs->MaxIterations && !BoardFitsInView(); ++test) {
        size += _Configs->IterationDistanceDelta;
        _TargetCamera->SetOrthographicSize(size);
        // The margins' middle may lie off the screen's middle, and that offset grows with the
        // size, so each step centres again before the next test.
        CenterBoardWithinMargins();
    }
    return size;
}

} // namespace velkit

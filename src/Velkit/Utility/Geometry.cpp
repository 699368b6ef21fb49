/*
 * Evaluates curves for paths in space and carries a point from the interface into the game world.
 * The trajectory is sampled from the cubic Bezier function, while the conversion goes through
 * screen coordinates shared by the two cameras.
 */
#include "Velkit/Utility/Geometry.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Spline.h"

namespace velkit {
namespace {

struct CachedCameras {
    Ref<Camera> Main;
    Ref<Camera> Ui;
};

} // namespace

Vec3 CatmullRomSpline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return CatmullRomPoint(p0, p1, p2, p3, t);
}

Vec3 BezierCurves::CalculateQuadraticBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 BezierCurves::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<Vec3> Utility::CalculateTrajectoryPoints(Vec3 spawnPoint, Vec3 spawnControlPoint, Vec3 endPoint,
                                                     Vec3 endControlPoint) {
    constexpr int PointCount = 20;
    std::vector<Vec3> points;
    for (int index = 0; index < PointCount; ++index) {
        // Dividing by the count gives t = 0, 0.05 and so on up to 0.95, so the end point itself is
        // left out.
        const float t = static_cast<float>(index) / PointCount;
        points.push_back(
            BezierCurves::CalculateCubicBezierPoint(t, spawnPoint, spawnControlPoint, endControlPoint, endPoint));
    }
    return points;
}

Vec3 Utility::ConvertUIPositionToWorldPosition(Vec3 uiTargetPosition) {
    constexpr float Distance = 50;
    auto& cameras = AppLocal<CachedCameras>();
    // Each camera is looked up only while its kept reference is empty.
    if (!cameras.Main) {
        cameras.Main = Systems().CameraSystem().Camera();
    }
    if (!cameras.Ui) {
        cameras.Ui = Systems().UISystem().GetUICamera();
    }
    const Vec2 screen = cameras.Ui->WorldToScreen(uiTargetPosition);
    return cameras.Main->ScreenToWorld({screen, Distance});
}

} // namespace velkit

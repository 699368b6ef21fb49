/*
 * Converts between world, viewport and screen positions and builds the view that drawing uses.
 * Viewport x and y run from 0 to 1 across the picture, and z is the depth along the camera's
 * forward axis. The conversions rest on HalfExtent, half the width and height seen at a depth,
 * which is constant when orthographic and grows with depth in perspective. Enabled cameras are
 * registered with the Stage, where Main takes the first.
 */
#include "engine/render/Camera.h"

#include "engine/render/Stage.h"
#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr float NearPlane = 0.3f;
constexpr float FarPlane = 4000;
constexpr float SmallestExtent = 1e-4f;

Vec2 ScreenSize() {
    return Engine::Current().ScreenSize();
}

} // namespace

Camera* Camera::Main() {
    const auto& cameras = Stage::Get().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::SetOrthographic(bool isOrthographic) {
    SetAndRedraw(_isOrthographic, isOrthographic);
}

void Camera::SetOrthographicSize(float size) {
    SetAndRedraw(_orthographicSize, size);
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees nothing would be seen, and at 180 the tangent of the half angle has no bound.
    SetAndRedraw(_fieldOfView, Clamp(degrees, 1.0f, 179.0f));
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

void Camera::SetLayers(LayerMask layers) {
    SetAndRedraw(_layers, layers);
}

void Camera::SetOrder(int order) {
    SetAndRedraw(_order, order);
}

void Camera::Stack(Camera& overlay) const {
    // Only ever raises the overlay: above a camera of order 2, an order of 1 becomes 3 and an
    // order of 5 stays.
    overlay.SetOrder(std::max(overlay.Order(), _order + 1));
}

void Camera::SetBackground(std::optional<Color> color) {
    SetAndRedraw(_background, color);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = Inverse(GetNode().Rotation()) * (world - GetNode().Position());
    // With an orthographic size of 5, a point 2.5 above the centre lands at 0.75.
    return {Vec2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    // The 1 leaves the depth in world units while x and y become pixels.
    return WorldToViewport(world) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(ScreenSize(), 1));
}

Ray Camera::ViewportRay(Vec2 viewport) const {
    // Orthographic rays are parallel and differ in origin; perspective rays all leave from the
    // camera and differ in direction.
    if (_isOrthographic) {
        return {ViewportToWorld({viewport, 0}), GetNode().Forward()};
    }
    const Vec3 seen((viewport * 2.0f - 1.0f) * HalfExtent(1), 1);
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(seen)};
}

Ray Camera::ScreenRay(Vec2 screen) const {
    return ViewportRay(screen / ScreenSize());
}

Viewpoint Camera::View() const {
    const Node& node = GetNode();
    Viewpoint view{.Right = node.Right(), .Up = node.Up(), .Forward = node.Forward(), .ScreenSize = ScreenSize()};
    // The axes are perpendicular and of unit length, so the transpose undoes the rotation without
    // a full inverse.
    const glm::mat3 unturn = glm::transpose(glm::mat3(view.Right, view.Up, view.Forward));
    Mat4 worldToCamera(unturn);
    worldToCamera[3] = Vec4(unturn * -node.Position(), 1);

    const Vec2 half = HalfExtent(1);
    // The orthographic near plane lies behind the camera, so objects on either side of it are
    // drawn.
    const Mat4 projection = _isOrthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -FarPlane, FarPlane)
                                : glm::perspectiveLH_NO(_fieldOfView * DegreesToRadians, Aspect(), NearPlane, FarPlane);
    view.ViewProjection = projection * worldToCamera;
    // In perspective this holds at depth 1. A screen 1080 pixels high with an orthographic size of
    // 5 gives 108.
    view.PixelsPerUnit = view.ScreenSize.y / (2 * half.y);
    view.Perspective = !_isOrthographic;
    return view;
}

void Camera::OnEnable() {
    Stage::Get().Add(*this);
}

void Camera::OnDisable() {
    Stage::Get().Remove(*this);
}

Vec2 Camera::HalfExtent(float depth) const {
    const float height = _isOrthographic ? _orthographicSize : depth * std::tan(_fieldOfView * DegreesToRadians / 2);
    // Callers divide by this, so a depth at or near zero gets a tiny extent instead. Larger
    // negative depths keep their sign.
    return Vec2(Aspect(), 1) * (std::abs(height) > SmallestExtent ? height : SmallestExtent);
}

} // namespace engine

/*
 * Ties a canvas to a camera and keeps it fitted to that camera's view. Attach registers the canvas
 * with Canvases, which from then on refreshes it. Refresh fits the size before it lays out the
 * tree, so that the layout works with the new size.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Canvases.h"

namespace engine::ui {
namespace {

/// How far in front of its camera a canvas stands, in world units.
constexpr float PlaneDistance = 10;

} // namespace

Canvas* Canvas::Of(engine::Node& node) {
    return NearestNode<Canvas>(node);
}

void Canvas::Attach(Camera& camera, const CanvasOptions& options) {
    _camera = camera;
    _options = options;
    GetOrAdd<CanvasRenderer>().SetSortingOrder(options.SortingOrder);
    Canvases::Get().Add(*this);
    Refresh();
}

Camera* Canvas::GetCamera() const {
    return _camera.Get();
}

void Canvas::Refresh() {
    if (_camera && !_options.InWorld) {
        FitToCamera();
    }
    UpdateLayout();
}

void Canvas::FitToCamera() {
    const Vec2 screen(Engine::Current().ScreenSize());
    // A screen of 1000 by 2500 gives 1440 by 3600, and one of 1000 by 1000 gives 3120 by 3120.
    const Vec2 size =
        glm::max(ReferenceSize, {ReferenceSize.y * screen.x / screen.y, ReferenceSize.x * screen.y / screen.x});
    if (size != RectSize()) {
        SetRectSize(size);
    }
    const engine::Node& eye = _camera->GetNode();
    // Makes size.y canvas units span the height of the camera's view.
    SetLocalScale(2 * _camera->OrthographicSize() / size.y);
    SetPosition(eye.Position() + eye.Forward() * PlaneDistance);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return Vec2(_camera->WorldToScreen(world));
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    // The canvas's own distance from the camera supplies the depth that a pixel lacks.
    return _camera->ScreenToWorld(Vec3(screen, _camera->WorldToScreen(Position()).z));
}

Vec2 Canvas::ScreenToLocal(const engine::Node& space, Vec2 screen) const {
    return Vec2(space.ToLocal(ScreenToWorld(screen)));
}

Canvas& AddCanvas(engine::Node& parent, Camera& camera, const CanvasOptions& options) {
    auto& canvas = parent.AddChild<Canvas>("Canvas");
    canvas.Attach(camera, options);
    return canvas;
}

} // namespace engine::ui

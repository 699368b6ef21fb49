#pragma once

#include "engine/ui/Placeable.h"

namespace engine {
class Camera;
}

namespace engine::ui {

struct CanvasOptions {
    /// Among the other things its camera draws.
    int SortingOrder = 0;
    /// A canvas in the world is placed, sized and scaled like any node instead of filling the view.
    bool InWorld = false;
};

/// The root of a tree of UI nodes, which it lays out, draws and offers to touches.
///
/// It fills its camera's view and is never smaller than ReferenceSize: a wider window widens it and
/// a narrower one lengthens it. Its scale turns canvas units into the camera's small world units.
class Canvas : public Placeable<Canvas> {
public:
    static inline const Vec2 ReferenceSize{1440, 3120};

    /// The canvas that a node lies in, or null.
    static Canvas* Of(engine::Node& node);

    void Attach(Camera& camera, const CanvasOptions& options = {});
    Camera* GetCamera() const;
    int Order() const { return _options.SortingOrder; }

    /// Follows the window and the camera, and lays out what has changed. Runs every frame.
    void Refresh();

    Vec2 WorldToScreen(Vec3 world) const;
    /// The point of the canvas's plane under a screen pixel.
    Vec3 ScreenToWorld(Vec2 screen) const;
    /// The same point in the space of one of the canvas's nodes.
    Vec2 ScreenToLocal(const engine::Node& space, Vec2 screen) const;

private:
    void FitToCamera();

    Ref<Camera> _camera;
    CanvasOptions _options;
};

Canvas& AddCanvas(engine::Node& parent, Camera& camera, const CanvasOptions& options = {});

} // namespace engine::ui

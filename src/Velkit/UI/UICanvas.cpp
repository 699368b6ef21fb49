/*
 * Builds a canvas and its camera on one layer: the camera's mask and the canvas must name the same
 * one, or the camera would not draw it. The views canvas also carries an injector holding the view
 * container and that camera.
 */
#include "Velkit/UI/UICanvas.h"

#include "Velkit/App/ReferenceInjector.h"
#include "engine/render/Camera.h"

namespace velkit {

ui::Canvas& AddUICanvas(Node& scene, int layer, int cameraOrder) {
    auto& camera = scene.AddChild("UICamera").Add<Camera>();
    camera.SetLayers(MaskOf(layer));
    camera.SetOrder(cameraOrder);
    ui::Canvas& canvas = ui::AddCanvas(scene, camera);
    canvas.SetLayer(layer);
    return canvas;
}

ui::Canvas& AddViewsCanvas(Node& scene) {
    ui::Canvas& canvas = AddUICanvas(scene);
    canvas.Add<ReferenceInjector>(UIViewRefs{ui::Box(canvas, "Views").Stretch(), canvas.GetCamera()});
    return canvas;
}

} // namespace velkit

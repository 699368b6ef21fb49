/*
 * Fills the main scene with the views canvas first, then the application controller.
 */
#include "app/MainScene.h"

#include "Velkit/App/ApplicationController.h"
#include "Velkit/UI/UICanvas.h"

namespace app {

void BuildMainScene(engine::Node& scene) {
    velkit::AddViewsCanvas(scene);
    scene.AddChild("Application").Add<velkit::ApplicationController>();
}

} // namespace app

#include "app/MainScene.h"

#include "Velkit/App/ApplicationController.h"

namespace app {

void BuildMainScene(engine::Node& scene) {
    // TODO(Views): the UI camera and the canvas, with a ReferenceInjector beside the view container.
    scene.AddChild("Application").Add<velkit::ApplicationController>();
}

} // namespace app

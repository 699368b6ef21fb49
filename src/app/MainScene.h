#pragma once

#include "engine/scene/Node.h"

namespace app {

/// The scene that stays for the whole run: the canvas on which the views open, and the application's controller.
void BuildMainScene(engine::Node& scene);

} // namespace app

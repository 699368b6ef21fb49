#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace app {

inline constexpr std::string_view LoadingSceneName = "Loading";

/// The first scene: it starts the outside services, and leads into the main scene when they are ready.
void BuildLoadingScene(engine::Node& scene);

} // namespace app

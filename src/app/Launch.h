#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view MainSceneName = "MainScene";

/// Makes the systems and registers every template and scene, without starting anything.
void Compose();

/// Starts the game on the current engine. It is up after a few frames.
void Launch();

} // namespace app

#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

enum class SceneMode {
    Single, ///< replaces the loaded scenes; nodes placed directly under the root stay
    Additive,
};

/// A scene on its way in.
struct SceneLoad {
    /// Stops at 0.9 while activation is held.
    float Progress = 0;
    bool AllowActivation = true;
    bool IsDone = false;
    Signal<> Completed;
};

/// A scene is a named function that fills a node under the root.
namespace Scenes {

void Register(std::string name, std::function<void(Node& scene)> build);

/// Builds the scene now. Throws `AssetError` for a name that was not registered.
Node& Load(std::string_view name, SceneMode mode = SceneMode::Single);
/// Builds the scene on a later frame, once its activation is allowed.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);
void Unload(std::string_view name);

/// The loaded scene of that name, or null.
Node* Find(std::string_view name);
/// The latest scene that was loaded singly, or the root when there is none.
Node& Active();

} // namespace Scenes
} // namespace engine

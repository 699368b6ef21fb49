/*
 * Maps scene names to functions that fill a node, and tracks which scenes are loaded and which is
 * active. A scene is a child of the root, built in one go by Load; LoadAsync reaches the same Load
 * through a routine.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Probe.h"

namespace engine::Scenes {
namespace {

struct Director final : Object {
    OrderedMap<std::string, std::function<void(Node&)>> Builders;
    std::vector<Ref<Node>> Loaded;
    Ref<Node> Active;
};

// Returns a copy, so a Register call made during the build cannot replace the function that is
// running.
std::function<void(Node&)> BuilderOf(std::string_view name) {
    if (const auto* build = AppLocal<Director>().Builders.Find(name)) {
        return *build;
    }
    throw AssetError("there is no scene named " + std::string(name));
}

Routine LoadWhenAllowed(std::string name, SceneMode mode, std::shared_ptr<SceneLoad> load) {
    co_await NextFrame();
    load->Progress = 0.9f;
    // Progress rests at 0.9 until activation is allowed; the build itself then happens in one
    // step.
    co_await Until([&] { return load->AllowActivation; });
    Load(name, mode);
    load->Progress = 1;
    load->IsDone = true;
    load->Completed.Fire();
}

} // namespace

void Register(std::string name, std::function<void(Node&)> build) {
    AppLocal<Director>().Builders.Set(std::move(name), std::move(build));
}

Node& Load(std::string_view name, SceneMode mode) {
    // Looked up first, so an unknown name throws before any loaded scene is destroyed.
    const auto build = BuilderOf(name);
    Probe::Mark("scene {}", name);
    auto& director = AppLocal<Director>();
    if (mode == SceneMode::Single) {
        // Old scenes are deactivated now but freed at the end of the frame, so they still exist
        // while the new one is built.
        for (const auto& scene : std::exchange(director.Loaded, {})) {
            if (scene) {
                scene->Destroy();
            }
        }
    }
    return Node::Root().BuildChild(std::string(name), [&](Node& scene) {
        // Listed before it is filled, so that the builder can already reach its scene through
        // Find.
        director.Loaded.emplace_back(scene);
        if (mode == SceneMode::Single) {
            director.Active = scene;
        }
        build(scene);
    });
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, SceneMode mode) {
    // Called only for its exception, which reaches the caller here and not inside the routine.
    BuilderOf(name);
    auto load = std::make_shared<SceneLoad>();
    StartRoutine(AppLocal<Director>(), LoadWhenAllowed(std::string(name), mode, load));
    return load;
}

void Unload(std::string_view name) {
    if (Node* scene = Find(name)) {
        std::erase(AppLocal<Director>().Loaded, Ref(scene));
        scene->Destroy();
    }
}

Node* Find(std::string_view name) {
    for (const auto& scene : AppLocal<Director>().Loaded) {
        if (scene && scene->Name() == name) {
            return scene.Get();
        }
    }
    return nullptr;
}

Node& Active() {
    const auto& active = AppLocal<Director>().Active;
    return active ? *active : Node::Root();
}

} // namespace engine::Scenes

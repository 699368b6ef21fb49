/*
 * Fills the loading scene: puts two long-lived helpers under the root, initializes the publisher
 * core, then adds the controller and the screen that shows its loading.
 */
#include "app/LoadingScene.h"

#include "Velkit/Loading/LoadingController.h"
#include "Velkit/Loading/LoadingScreen.h"
#include "Velkit/Optimization/PerformanceOptimization.h"
#include "Velkit/Sdk/SdkInitializer.h"
#include "Velkit/Utility/BuildRuntimeInfo.h"
#include "app/Launch.h"
#include "publisher/core/TovoCore.h"

namespace app {

using namespace velkit;

void BuildLoadingScene(Node& scene) {
    // Under the root, so that they outlive this scene.
    Node::Root().AddChild("PerformanceOptimization").Add<PerformanceOptimization>();
    Node::Root().AddChild("SdkInitializer").Add<SdkInitializer>();
    const BuildRuntimeInfo* build = BuildRuntimeInfo::Instance();
    // Build information may be absent, and the version is then passed as an empty string.
    publisher::TovoCore::Initialize({.AppVersion = build ? build->Version : ""});

    AddLoadingScreen(scene, scene.AddChild("LoadingController").Add<LoadingController>(std::string(MainSceneName)));
}

} // namespace app

/*
 * Compares the running build with a minimum version and puts up a popup when the build is older.
 * The minimum starts as the configured one, and remote data replaces it, so a later check without
 * an argument uses the newest value. Both checks go through IsUpdated, and a failed one reaches
 * SpawnView, which builds the popup once and shows it again after that.
 */
#include "Velkit/ForceUpdate/ForceUpdateSystem.h"

#include "Velkit/ForceUpdate/ForceUpdateView.h"
#include "Velkit/UI/UICanvas.h"
#include "Velkit/UI/ViewTemplate.h"
#include "Velkit/Utility/BuildRuntimeInfo.h"

namespace velkit {
namespace {

// A canvas of its own, above every view that may open later.
constexpr int PopupLayer = 9;
constexpr int PopupCameraOrder = 90;

std::vector<int> ParseVersion(std::string_view version) {
    std::vector<int> parts;
    for (const std::string_view text : Split(version, '.')) {
        const std::optional<int> part = ParseNumber<int>(text);
        if (!part) {
            throw ArgumentError(fmt::format("\"{}\" is not a version", version));
        }
        parts.push_back(*part);
    }
    return parts;
}

} // namespace

void ForceUpdateRemoteData::Validate() const {
    Require(!Version.empty(), "Version is empty");
    ParseVersion(Version);
}

void ForceUpdateSystem::PreInitialize() {
    _remoteData.Register({.Version = _forceUpdateConfig.GetMinBuildVersion()}, [this](const auto& data) {
        // Stored before the check, so that CheckForForceUpdate() without an argument later
        // compares with this version too.
        _forceUpdateConfig.SetMinBuildVersion(data.Version);
        CheckForForceUpdate(data.Version);
        Log::Info("Force Update System: {}", _remoteData.Payload().Dump());
    });
}

bool ForceUpdateSystem::CheckForForceUpdate() {
    CheckForForceUpdate(_forceUpdateConfig.GetMinBuildVersion());
    return IsUpdated(_forceUpdateConfig.GetMinBuildVersion());
}

void ForceUpdateSystem::CheckForForceUpdate(std::string_view version) {
    if (!IsUpdated(version)) {
        SpawnView();
    }
}

// With no build info the build counts as current, so nothing is blocked. Numbers are compared from
// left to right: build 1.10.2 against 1.9 becomes {1, 10} against {1, 9} and passes, where a text
// comparison would fail it. Build 1.2 also passes a required 1.2.5, since only {1, 2} is compared.
bool ForceUpdateSystem::IsUpdated(std::string_view requiredVersion) {
    const BuildRuntimeInfo* info = BuildRuntimeInfo::Instance();
    if (!info) {
        return true;
    }
    std::vector<int> build = ParseVersion(info->Version);
    std::vector<int> required = ParseVersion(requiredVersion);
    const std::size_t shared = std::min(build.size(), required.size());
    build.resize(shared);
    required.resize(shared);
    return build >= required;
}

void ForceUpdateSystem::SpawnView() {
    if (!_forceUpdateView) {
        ui::Canvas& canvas = AddUICanvas(Node::Root().AddChild("ForceUpdate"), PopupLayer, PopupCameraOrder);
        _forceUpdateView = AddView<ForceUpdateView>(canvas, NameOf(Views::ForceUpdateGame), BuildForceUpdate);
        _forceUpdateView->SetIdentity(Views::ForceUpdateGame, true);
        _forceUpdateView->StoreUrl = _forceUpdateConfig.UrlAndroid;
    }
    _forceUpdateView->Show();
}

} // namespace velkit

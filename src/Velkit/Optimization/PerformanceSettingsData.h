#pragma once

#include "Velkit/Kit.h"
#include "engine/render/RenderQuality.h"

namespace velkit {

/// Tiers compare by their order.
NAMED_ENUM(DevicePerformaceType, Unknown, VeryLow, Low, Medium, High);
NAMED_ENUM(PlatformType, IOS, ANDROID);

/// What one performance tier allows.
struct PerformanceSettingsData {
    int TargetFps = 60;
    RenderQuality RenderAsset;
    bool AllowHaptics = true;
    bool AllowHapticsOnDefault = true;
    bool AllowPostProcessing = false;
    bool ApplyOutline = true;
    RECORD_FIELDS(TargetFps, RenderAsset, AllowHaptics, AllowHapticsOnDefault, AllowPostProcessing, ApplyOutline);
};

/// The payload of `EventManager::OnPerformanceSettingsDataUpdated`.
struct PerformanceSettingsUpdatedData {
    velkit::DevicePerformaceType DevicePerformaceType{};
    velkit::PlatformType PlatformType{};
};

/// Told each time a tier's settings are applied.
class IOptimizer {
public:
    virtual ~IOptimizer() = default;
    virtual void Optimize(const PerformanceSettingsData& data) = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Optimization/PerformanceSettingsData.h"

namespace velkit {

struct OptimizationConfigsData {
    PlatformType Platform{};
    DevicePerformaceType PerformaceType{};
    velkit::PerformanceSettingsData PerformanceSettingsData;
    RECORD_FIELDS(Platform, PerformaceType, PerformanceSettingsData);
};

/// The settings of every tier, by platform.
struct OptimizationConfig {
    std::vector<OptimizationConfigsData> Tiers;
    RECORD_FIELDS(Tiers);

    /// The settings last looked up.
    PerformanceSettingsData PerformanceSettings;

    /// The first row stands in for one that is missing.
    const PerformanceSettingsData& GetRenderPerformanceSettings(PlatformType platform, DevicePerformaceType tier) {
        const auto row = std::ranges::find_if(Tiers, [&](const OptimizationConfigsData& each) {
            return each.Platform == platform && each.PerformaceType == tier;
        });
        PerformanceSettings = (row == Tiers.end() ? Tiers.at(0) : *row).PerformanceSettingsData;
        return PerformanceSettings;
    }
};

} // namespace velkit

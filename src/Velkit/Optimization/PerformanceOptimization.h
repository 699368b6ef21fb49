#pragma once

#include "Velkit/Optimization/PerformanceSettingsData.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// Who asks for a tier.
enum class PerformanceObserver { Initial, DeviceCondition, FPSMonitor };

/// Sorts the device into a performance tier by its hardware, and lowers the tier while the device's condition or the
/// frame rate is poor. It lives for the whole run.
class PerformanceOptimization final : public Component {
public:
    explicit PerformanceOptimization(PlatformType platform = PlatformType::ANDROID) : _platformType(platform) {}

    static velkit::StateSubscription<IOptimizer>& StateSubscription();
    static bool IsPostProcessingEnabled();
    static const RenderQuality& ActiveRenderAsset();

    const RenderQuality& CurrentSettings() const { return ActiveRenderAsset(); }
    DevicePerformaceType CurrentPerformance() const { return _currentPerformance; }

private:
    void OnCreate() override;
    void OnStart() override;

    void SetInitialPerformanceLevel();
    Routine MonitorDeviceConditions();
    Routine MonitorFPSCoroutine();
    DevicePerformaceType GetPreformanceBasedOnDevice() const;
    /// `High` means that the frame rate sets no limit.
    DevicePerformaceType GetPerformanceBasedOnFPS(int fps) const;
    void SetPerformanceType(DevicePerformaceType performanceType, PerformanceObserver performanceObserver);
    void ApplyPerformanceSettings(DevicePerformaceType performanceType);

    PlatformType _platformType;
    DevicePerformaceType _currentPerformance = DevicePerformaceType::Unknown;
    DevicePerformaceType _deviceMaxPerformance = DevicePerformaceType::Unknown;
    int _averageFps = 0;
};

} // namespace velkit

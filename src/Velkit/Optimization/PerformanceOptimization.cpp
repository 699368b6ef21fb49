/*
 * Chooses a performance tier and hands its settings to the rest of the game. The hardware sets the
 * first tier, which is also the ceiling for the whole run. Two endless routines, one for the
 * device's condition and one for the frame rate, then propose tiers to SetPerformanceType, which
 * lowers at once but raises only when the other side agrees. An accepted tier goes through
 * ApplyPerformanceSettings, which publishes the settings in app-wide state that the static getters
 * read, and then tells the subscribers.
 */
#include "Velkit/Optimization/PerformanceOptimization.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Optimization/OptimizationConfig.h"
#include "engine/device/Device.h"

#include <cmath>

namespace velkit {
namespace {

using enum DevicePerformaceType;

// Lower bounds of the tiers, in average frames per second: 54 and up earns High, 28 to 53 Medium,
// 20 to 27 Low, and anything less VeryLow.
constexpr int HighFPS = 54;
constexpr int MediumFPS = 28;
constexpr int LowFPS = 20;
constexpr float FpsCheckIntervalSeconds = 5;
constexpr float MonitoringWaitSeconds = 10;

constexpr float LowBatteryLevel = 0.2f;
constexpr std::int64_t LowDiskBytes = 2'147'483'647;
constexpr int ThrottledMegahertz = 1500;
constexpr float OverheatedCelsius = 40;

/// The least hardware of a tier.
struct Hardware {
    int Processors;
    int MemoryMegabytes;
    int ShaderModel;
    int ApiLevel;
    int Megahertz;

    // Every minimum must hold, and the memory one applies to graphics and system memory alike. A
    // device with 12000 MB of system but 8000 MB of graphics memory misses High (10000) and can
    // still reach Medium (7000).
    bool IsMetBy(const DeviceFacts& device) const {
        return device.ProcessorCount >= Processors && device.GraphicsMemoryMegabytes >= MemoryMegabytes &&
               device.SystemMemoryMegabytes >= MemoryMegabytes && device.ShaderLevel >= ShaderModel &&
               device.ApiLevel >= ApiLevel && device.ProcessorMegahertz >= Megahertz;
    }
};

constexpr Hardware HighHardware{8, 10000, 50, 35, 3000};
constexpr Hardware MediumHardware{6, 7000, 30, 33, 2000};

struct Published {
    StateSubscription<IOptimizer> Optimizers;
    PerformanceSettingsData Settings;
};

template <class... Values> void Report(fmt::format_string<Values...> format, Values&&... values) {
    Log::Info("PerformanceOptimization ----- {}", fmt::format(format, std::forward<Values>(values)...));
}

// Takes the asset by value because the routine outlives the caller's local settings; a reference
// would dangle by the end of the frame.
Routine SetRenderAsset(RenderQuality asset) {
    co_await EndOfFrame();
    RenderQuality::SetActive(asset);
}

} // namespace

StateSubscription<IOptimizer>& PerformanceOptimization::StateSubscription() {
    return AppLocal<Published>().Optimizers;
}

bool PerformanceOptimization::IsPostProcessingEnabled() {
    return AppLocal<Published>().Settings.AllowPostProcessing;
}

const RenderQuality& PerformanceOptimization::ActiveRenderAsset() {
    return AppLocal<Published>().Settings.RenderAsset;
}

void PerformanceOptimization::OnCreate() {
    Device::Get().KeepScreenOn();
}

void PerformanceOptimization::OnStart() {
    // Comes before the routines because it sets the ceiling. Against an Unknown ceiling, the
    // lowest value, std::min would turn every proposal into Unknown.
    SetInitialPerformanceLevel();
    StartRoutine(MonitorDeviceConditions());
    StartRoutine(MonitorFPSCoroutine());
}

void PerformanceOptimization::SetInitialPerformanceLevel() {
    if (_platformType == PlatformType::IOS) {
        _deviceMaxPerformance = High;
        Report("[iOS] Initial Performance Set: {}", _deviceMaxPerformance);
    } else {
        const DeviceFacts& device = Device::Get().Facts();
        // Tested from the top down, with Low for whatever meets neither table. VeryLow is never a
        // starting tier; only the monitors propose it.
        _deviceMaxPerformance = HighHardware.IsMetBy(device) ? High : MediumHardware.IsMetBy(device) ? Medium : Low;
        // Names the system the device reports (Linux on a desktop), not the tier table the settings are read from.
        Report("[{}] Initial Performance Set: {}, API Level: {}, Screen Density: {}, CPU Frequency: {} MHz",
               device.OperatingSystem, _deviceMaxPerformance, device.ApiLevel, device.ScreenDpi,
               device.ProcessorMegahertz);
    }
    SetPerformanceType(_deviceMaxPerformance, PerformanceObserver::Initial);
}

Routine PerformanceOptimization::MonitorDeviceConditions() {
    while (true) {
        SetPerformanceType(GetPreformanceBasedOnDevice(), PerformanceObserver::DeviceCondition);
        co_await Seconds(MonitoringWaitSeconds);
    }
}

Routine PerformanceOptimization::MonitorFPSCoroutine() {
    while (true) {
        co_await Seconds(MonitoringWaitSeconds);
        float frameCount = 0;
        float elapsedSeconds = 0;
        // The last frame overshoots the interval, so the average divides by the time really
        // elapsed: 150 frames in 5 seconds give 30, which earns Medium. Unscaled time keeps the
        // game's time scale out of the measurement.
        while (elapsedSeconds < FpsCheckIntervalSeconds) {
            co_await NextFrame();
            ++frameCount;
            elapsedSeconds += Time::UnscaledDelta();
        }
        _averageFps = RoundToInt(frameCount / elapsedSeconds);
        Report("FPS: {}, Adjusted Performance: {}", _averageFps, _currentPerformance);
        SetPerformanceType(GetPerformanceBasedOnFPS(_averageFps), PerformanceObserver::FPSMonitor);
    }
}

// Each poor condition overwrites the result, so the order matters: the VeryLow checks follow the
// battery's Low, and the worst tier stands. A battery check placed last would lift an overheated
// device from VeryLow to Low.
DevicePerformaceType PerformanceOptimization::GetPreformanceBasedOnDevice() const {
    DevicePerformaceType result = High;
    const auto lowerIf = [&result](bool isPoor, DevicePerformaceType tier, std::string_view reason) {
        if (isPoor) {
            Report("{}, reducing performance.", reason);
            result = tier;
        }
    };
    const DeviceFacts& device = Device::Get().Facts();
    // A negative battery level skips the check instead of counting as empty.
    lowerIf(device.BatteryLevel >= 0 && device.BatteryLevel < LowBatteryLevel, Low, "Battery is low");
    if (_platformType == PlatformType::ANDROID) {
        lowerIf(device.FreeDiskBytes <= LowDiskBytes, VeryLow, "Low disk space");
        lowerIf(device.ProcessorMegahertz < ThrottledMegahertz, VeryLow, "CPU is throttling");
        lowerIf(device.BatteryCelsius > OverheatedCelsius, VeryLow, "Device is overheating");
    }
    return result;
}

DevicePerformaceType PerformanceOptimization::GetPerformanceBasedOnFPS(int fps) const {
    // At Medium, 22 frames per second earn Low, which is below the current tier and is returned.
    // Once the tier is Low, the same 22 no longer lies below it, and the answer is High.
    const DevicePerformaceType earned = fps >= HighFPS     ? High
                                        : fps >= MediumFPS ? Medium
                                        : fps >= LowFPS    ? Low
                                                           : VeryLow;
    // A rate that stays poor once the tier is down is not the tier's fault.
    return earned < _currentPerformance ? earned : High;
}

void PerformanceOptimization::SetPerformanceType(DevicePerformaceType performanceType,
                                                 PerformanceObserver performanceObserver) {
    // Capped first, so no observer can go above what the hardware allowed at the start.
    const DevicePerformaceType target = std::min(performanceType, _deviceMaxPerformance);
    if (performanceObserver != PerformanceObserver::Initial && target >= _currentPerformance) {
        // A raise needs the other observer's consent.
        const bool isFromDevice = performanceObserver == PerformanceObserver::DeviceCondition;
        // An unchanged tier is not applied again. Suppose the ceiling is High, the tier is Low and
        // the frame rate proposes High: with a battery at 10 percent the device check answers Low,
        // so the tier stays. Once the battery is charged and nothing else is poor, the tier jumps
        // straight to High, not by one step.
        if (target == _currentPerformance ||
            (isFromDevice ? GetPerformanceBasedOnFPS(_averageFps) : GetPreformanceBasedOnDevice()) < target) {
            return;
        }
    }
    _currentPerformance = target;
    ApplyPerformanceSettings(target);
}

void PerformanceOptimization::ApplyPerformanceSettings(DevicePerformaceType performanceType) {
    // Copied, because the lookup returns a reference to a member that the next lookup overwrites.
    const PerformanceSettingsData settings =
        Configs::OptimizationConfigs().GetRenderPerformanceSettings(_platformType, performanceType);
    // Published before the subscribers are told, so one that calls a static getter from Optimize
    // sees the new values. The render asset itself is swapped only at the end of the frame.
    AppLocal<Published>().Settings = settings;
    Engine::Current().SetTargetFrameRate(settings.TargetFps);
    StartRoutine(SetRenderAsset(settings.RenderAsset));
    StateSubscription().Notify(&IOptimizer::Optimize, settings);
    Report("DEVICE TYPE : {}", performanceType);
}

} // namespace velkit

/*
 * Checks how a device is sorted into a performance tier, first from its hardware and condition,
 * then from the frame rate it really reaches. Time is simulated by stepping the engine with fixed
 * frames, so many seconds of play pass without waiting.
 */
#include "Velkit/Optimization/PerformanceOptimization.h"

#include "engine/device/Device.h"
#include "support/EngineTest.h"

using namespace velkit;
using enum DevicePerformaceType;

namespace {

class PerformanceOptimizationTest : public EngineTest {
protected:
    static PerformanceOptimization& Add() { return Node::Root().AddChild("Tiers").Add<PerformanceOptimization>(); }

    static void RunAt(int fps, float seconds) {
        for (int frame = 0; frame < fps * seconds; ++frame) {
            Engine::Current().Step(1.0f / fps);
        }
    }
};

TEST_F(PerformanceOptimizationTest, HardwareAndConditionChooseTheTier) {
    // Each entry alters one fact of a default device, which rates High. The two disk sizes sit on
    // either side of the limit: 2^31 bytes is enough, one byte less is VeryLow.
    const std::pair<DeviceFacts, DevicePerformaceType> cases[] = {
        {{}, High},
        {{.ApiLevel = 34}, Medium},
        {{.ProcessorCount = 4}, Low},
        {{.BatteryLevel = 0.15f}, Low},
        {{.FreeDiskBytes = 2'147'483'647}, VeryLow},
        {{.FreeDiskBytes = 2'147'483'648}, High},
        {{.BatteryCelsius = 41}, VeryLow},
    };
    for (const auto& [facts, tier] : cases) {
        // A fresh engine for each case, with the facts set before the component is added and takes
        // its first step.
        Relaunch();
        Device::Get().EditFacts() = facts;
        const auto& tiers = Add();
        Step();
        EXPECT_EQ(tiers.CurrentPerformance(), tier);
        EXPECT_EQ(Engine::Current().TargetFrameRate(), 60);
        EXPECT_EQ(RenderQuality::Active().MeshSamples, tier == VeryLow ? 0 : 4);
    }
}

TEST_F(PerformanceOptimizationTest, APoorRateLowersTheTierAndARaiseNeedsTheDevicesConsent) {
    const auto& tiers = Add();
    RunAt(40, 16);
    EXPECT_EQ(tiers.CurrentPerformance(), Medium);

    Device::Get().EditFacts().BatteryLevel = 0.1f;
    // The rate is good here, yet the weak battery still pulls the tier down.
    RunAt(60, 20);
    EXPECT_EQ(tiers.CurrentPerformance(), Low);

    Device::Get().EditFacts().BatteryLevel = 1;
    // With the battery full again, the tier climbs from Low straight to High.
    RunAt(60, 10);
    EXPECT_EQ(tiers.CurrentPerformance(), High);
}

} // namespace

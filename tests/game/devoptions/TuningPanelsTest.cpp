/*
 * Checks the console's tuning panels, whose fields edit the running game's configuration directly.
 * Panels pairs each property with the configuration field behind it, so a test can tap or type in
 * the console and read the result from memory. The edits last until the next start. The second
 * test skips the taps and drives a panel's switch through DebugOptions.
 */
#include "Velkit/Booster/BoosterContainerConfig.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "devoptions/DebugOptions.h"
#include "game/devoptions/DevOptionsTest.h"
#include "platform/local/SystemSheet.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/config/InputConfig.h"

namespace velkit {
namespace {

// A switch and the properties it lists. The pointers lead into the live configuration, so they
// belong to the launch during which they were taken.
struct Panel {
    const char* Switch;
    /// Each property with the configuration field that it shows.
    std::vector<std::pair<const char*, float*>> Properties;
};

// Call this after a launch. Show Booster Settings has no properties here: the loop only switches
// it on, and the wand's share is checked by itself later. TouchThreshold and ThresholdForPanning
// each appear under two names.
std::vector<Panel> Panels() {
    auto& input = Configs::GameConfigs().InputConfig();
    auto& grid = Configs::GameConfigs().GridConfigs();
    auto& arrows = Configs::GameConfigs().ArrowConfigs();
    auto& camera = Configs::GameConfigs().CameraConfig();
    auto& bar = Configs::GameConfigs().BoosterContainerConfig();
    return {
        {"Show Arrow Settings",
         {{"DragThreshold", &input.TouchThreshold},
          {"DragDuration", &input.TapMaxDuration},
          {"PanThreshold", &input.ThresholdForPanning},
          {"SmartTouchRadius", &grid.GridSmartTouchRadius},
          {"NormalTouchRadius", &grid.GridTouchRadius},
          {"MaxComboSpeedMultiplier", &arrows.maxComboSpeedMultiplier},
          {"MinComboSpeedMultiplier", &arrows.minComboSpeedMultiplier},
          {"MaxStepCount", &arrows.maxStepCount},
          {"ThresholdForPanning", &input.ThresholdForPanning},
          {"TouchThreshold", &input.TouchThreshold}}},
        {"Show Booster Settings", {}},
        {"Show Camera Settings",
         {{"ZoomOutBound", &camera.OrthoOuterBoundRange},
          {"ZoomIntensity", &camera.ZoomIntensity},
          {"ZoomLerpSpeed", &camera.ZoomLerpSpeed},
          {"PanLerpSpeed", &camera.PanLerpSpeed},
          {"ZoomPanIntensity", &camera.ZoomPanIntensity},
          {"ZoomPanLerpSpeed", &camera.ZoomPanLerpSpeed},
          {"PanDecay", &camera.PanDecay},
          {"PanElasticity", &camera.PanElasticity},
          {"FlickMinDistance", &camera.FlickMinDistance},
          {"FlickMaxDistance", &camera.FlickMaxDistance},
          {"FlickDuration", &camera.FlickMaxDuration},
          {"FlickStrength", &camera.FlickStrength},
          {"FlickSpeed", &camera.FlickSpeed},
          {"FlickMinSpeed", &camera.FlickMinSpeed},
          {"FlickMaxSpeed", &camera.FlickMaxSpeed},
          {"FlickSpeedSwitchDuration", &camera.FlickSpeedSwitchDuration},
          {"DTFIS", &camera.DistanceThresholdForIdleState}}},
        {"Show Booster Container Settings",
         {{"AndroidOffset", &bar.ContainerOffsetAndroid},
          {"IOSOffset", &bar.ContainerOffsetIOS},
          {"AndroidTabletOffset", &bar.ContainerOffsetTabletAndroid},
          {"IOSTabletOffset", &bar.ContainerOffsetTabletIOS}}},
    };
}

// Looks the configuration up at each call, so it can also be used after a relaunch.
float WandRate() {
    return Configs::GameConfigs().ArrowConfigs().WandArrowsRate;
}

/// A point along a control, from its left end (0) to its right (1), in screen pixels.
Vec2 PointAlong(std::string_view name, float share) {
    ui::Canvas& canvas = platform::sheet::Canvas();
    auto& node = dynamic_cast<ui::Node&>(*canvas.FindDescendant(name));
    const Rect rect = node.WorldRect();
    // For example, a control from x = 200 to x = 600 gives 400 for a share of 0.5. The height is
    // the middle of the control.
    const float x = rect.Min.x + share * rect.Width();
    return canvas.WorldToScreen({x, (rect.Min.y + rect.Max.y) / 2, 0});
}

TEST_F(DevOptionsTest, EachPanelIsListedWhileItsSwitchIsOnAndEditsTheLiveTuning) {
    LaunchAllowed(true);
    OpenConsole("Settings");
    for (const Panel& panel : Panels()) {
        SCOPED_TRACE(panel.Switch);
        for (const auto& [property, field] : panel.Properties) {
            EXPECT_FALSE(Game.IsShown(property));
        }
        Game.Tap(panel.Switch);
        for (const auto& [property, field] : panel.Properties) {
            // Read just before the tap and not once for the whole panel: a field with two names
            // has already been raised under the first when its second is reached.
            const float before = *field;
            // The {:g} format drops trailing zeros, so 16.0 is expected as "16".
            EXPECT_EQ(FieldValue(property), fmt::format("{:g}", before)) << property;
            Game.Tap(fmt::format("{}Up", property));
            EXPECT_GT(*field, before) << property;
        }
    }

    // Two properties of the arrow panel show one field each.
    for (const auto& [written, other] : {std::pair{"DragThreshold", "TouchThreshold"},
                                         {"TouchThreshold", "DragThreshold"},
                                         {"PanThreshold", "ThresholdForPanning"},
                                         {"ThresholdForPanning", "PanThreshold"}}) {
        // Two numbers are written in turn. Each pair leaves 24 behind, so the next one has to show
        // 42 by its own write.
        Enter(written, "42");
        EXPECT_EQ(FieldValue(other), "42") << written;
        Enter(written, "24");
        EXPECT_EQ(FieldValue(other), "24") << written;
    }

    // The wand's share is a range: a slider, and typing kept within it.
    Game.Tap("WandArrowsRateSlider");
    // A tap lands in the middle of the slider, which makes half of the range from 0 to 1.
    EXPECT_FLOAT_EQ(WandRate(), 0.5f);
    Game.Drag(PointAlong("WandArrowsRateSlider", 0.5f), PointAlong("WandArrowsRateSlider", 1));
    EXPECT_FLOAT_EQ(WandRate(), 1);
    Game.TapAt(PointAlong("WandArrowsRateSlider", 0));
    EXPECT_FLOAT_EQ(WandRate(), 0);
    // 5 is above the range and is kept at its upper end, 1.
    Enter("WandArrowsRate", "5");
    EXPECT_FLOAT_EQ(WandRate(), 1);
    Enter("WandArrowsRate", "0.3");
    EXPECT_NEAR(WandRate(), 0.3, 1e-6);

    Game.Tap("Show Arrow Settings");
    EXPECT_FALSE(Game.IsShown("DragThreshold")) << "switched off, the panel goes";
    EXPECT_TRUE(Game.IsShown("WandArrowsRate")) << "and only that one";

    // The configuration is loaded anew, so the pointers from Panels are not used beyond this
    // point.
    Game.Relaunch();
    EXPECT_NEAR(WandRate(), 0.15, 1e-6) << "the editor's values are back";
    EXPECT_EQ(Configs::GameConfigs().InputConfig().TouchThreshold, 16);
}

// Calls the switch's setter directly, since a tap could only turn it over and never set it to on
// twice.
TEST_F(DevOptionsTest, SwitchingAPanelOnTwiceListsItOnceAndLeavesTheListAlone) {
    LaunchAllowed(true);
    OpenConsole("Settings");
    const auto options = devoptions::DebugOptions::Current().Options();
    const auto arrows = std::ranges::find(options, "Show Arrow Settings", &devoptions::Option::Name);
    ASSERT_NE(arrows, options.end());
    // Refers into the entry held by options, which therefore has to stay in scope while the switch
    // is used.
    const auto& toggle = std::get<devoptions::SwitchOption>(arrows->Control);

    toggle.Set(true);
    // The reference becomes empty when its node is destroyed, so it tells later whether the list
    // was rebuilt, even if a new field has the same name.
    const Ref<Node> field = platform::sheet::Canvas().FindDescendant("DragThreshold");
    ASSERT_TRUE(field);
    toggle.Set(true);
    Game.Step(2);
    EXPECT_TRUE(field) << "the list was not built again";
    // Switching off once has to be enough. Had the panel been listed twice, a second DragThreshold
    // could still be shown.
    toggle.Set(false);
    Game.Step(2);
    EXPECT_FALSE(Game.IsShown("DragThreshold")) << "it was there once";
}

} // namespace
} // namespace velkit

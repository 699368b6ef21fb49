/*
 * Builds lists of options, in the form that DebugConsole takes as containers, over fields of the
 * game's configs. Each function looks up the configs it needs and returns a new list, and nothing
 * is kept here between calls. The first string of a row is the category under which the console
 * groups it, and the second is both its label and the name of its control. Rows appear in the
 * order written, so moving one here moves it on screen.
 */
#include "devoptions/TuningPanels.h"

#include "Velkit/Booster/BoosterContainerConfig.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "devoptions/DebugAccessValidator.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/config/InputConfig.h"

namespace devoptions {

OptionContainer ArrowDebugSettings() {
    // Bound by reference, so that the rows are built over the config's own fields. A plain auto
    // would make a local copy, and edits to that would not reach the game.
    auto& input = Configs::GameConfigs().InputConfig();
    auto& grid = Configs::GameConfigs().GridConfigs();
    auto& arrows = Configs::GameConfigs().ArrowConfigs();
    // Two fields have two rows each: DragThreshold and TouchThreshold share input.TouchThreshold,
    // while PanThreshold and ThresholdForPanning share input.ThresholdForPanning. An edit to one
    // row is therefore an edit to the other. The three categories become three cards, in the order
    // in which they first appear.
    return {
        {"Arrow Setting", "DragThreshold", GatedValue(input.TouchThreshold, 1)},
        {"Arrow Setting", "DragDuration", GatedValue(input.TapMaxDuration, 0.05)},
        {"Arrow Setting", "PanThreshold", GatedValue(input.ThresholdForPanning, 1)},
        {"Arrow Setting", "SmartTouchRadius", GatedValue(grid.GridSmartTouchRadius, 0.1)},
        {"Arrow Setting", "NormalTouchRadius", GatedValue(grid.GridTouchRadius, 0.1)},
        {"Arrow Setting - Combo", "MaxComboSpeedMultiplier", GatedValue(arrows.maxComboSpeedMultiplier, 0.1, 0.1)},
        {"Arrow Setting - Combo", "MinComboSpeedMultiplier", GatedValue(arrows.minComboSpeedMultiplier, 0.1, 0.1)},
        {"Arrow Setting - Combo", "MaxStepCount", GatedValue(arrows.maxStepCount, 1, 1)},
        {"Arrow Setting - Input Config", "ThresholdForPanning", GatedValue(input.ThresholdForPanning, 1)},
        {"Arrow Setting - Input Config", "TouchThreshold", GatedValue(input.TouchThreshold, 1)},
    };
}

OptionContainer BoosterDebugSettings() {
    auto& arrows = Configs::GameConfigs().ArrowConfigs();
    // With 0.05 as the step and 0 to 1 as the bounds, the console's slider turns a share of 0.52
    // into round(10.4) = 10 steps, which is 0.5.
    return {{"Booster Setting", "WandArrowsRate", GatedRange(arrows.WandArrowsRate, 0.05, 0, 1)}};
}

OptionContainer CameraDebugSettings() {
    auto& camera = Configs::GameConfigs().CameraConfig();
    // Some labels differ from the field they edit: ZoomOutBound is OrthoOuterBoundRange,
    // FlickDuration is FlickMaxDuration and DTFIS is DistanceThresholdForIdleState. Search by the
    // field when tracing an effect.
    return {
        {"Camera Config", "ZoomOutBound", GatedValue(camera.OrthoOuterBoundRange, 1)},
        {"Camera Config", "ZoomIntensity", GatedValue(camera.ZoomIntensity, 0.1)},
        {"Camera Config", "ZoomLerpSpeed", GatedValue(camera.ZoomLerpSpeed, 1)},
        {"Camera Config", "PanLerpSpeed", GatedValue(camera.PanLerpSpeed, 1)},
        {"Camera Config", "ZoomPanIntensity", GatedValue(camera.ZoomPanIntensity, 0.1)},
        {"Camera Config", "ZoomPanLerpSpeed", GatedValue(camera.ZoomPanLerpSpeed, 1)},
        {"Camera Config", "PanDecay", GatedValue(camera.PanDecay, 1)},
        {"Camera Config", "PanElasticity", GatedValue(camera.PanElasticity, 0.05)},
        {"Camera Config", "FlickMinDistance", GatedValue(camera.FlickMinDistance, 1)},
        {"Camera Config", "FlickMaxDistance", GatedValue(camera.FlickMaxDistance, 1)},
        {"Camera Config", "FlickDuration", GatedValue(camera.FlickMaxDuration, 0.05)},
        {"Camera Config", "FlickStrength", GatedValue(camera.FlickStrength, 0.1)},
        {"Camera Config", "FlickSpeed", GatedValue(camera.FlickSpeed, 1)},
        {"Camera Config", "FlickMinSpeed", GatedValue(camera.FlickMinSpeed, 1)},
        {"Camera Config", "FlickMaxSpeed", GatedValue(camera.FlickMaxSpeed, 1)},
        {"Camera Config", "FlickSpeedSwitchDuration", GatedValue(camera.FlickSpeedSwitchDuration, 0.05)},
        {"Camera Config", "DTFIS", GatedValue(camera.DistanceThresholdForIdleState, 0.1)},
    };
}

OptionContainer BoosterContainerDebugSettings() {
    auto& bar = Configs::GameConfigs().BoosterContainerConfig();
    // The label is all that the console shows of a field, so it has to tell both the platform and
    // the tablet variant apart.
    return {
        {"BoosterContainer", "AndroidOffset", GatedValue(bar.ContainerOffsetAndroid, 10)},
        {"BoosterContainer", "IOSOffset", GatedValue(bar.ContainerOffsetIOS, 10)},
        {"BoosterContainer", "AndroidTabletOffset", GatedValue(bar.ContainerOffsetTabletAndroid, 10)},
        {"BoosterContainer", "IOSTabletOffset", GatedValue(bar.ContainerOffsetTabletIOS, 10)},
    };
}

} // namespace devoptions

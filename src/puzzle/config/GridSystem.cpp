/*
 * Pairs the fields of the remote grid payload with the game config fields they correspond to, and
 * registers that pairing with the remote topic.
 */
#include "puzzle/config/GridSystem.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "puzzle/config/GridConfigs.h"

namespace puzzle {

void GridSystem::PreInitialize() {
    // Some names differ between the sides: `TouchRadius` goes with `GridTouchRadius`.
    const auto pairFields = [](auto& data, auto visit) {
        GridConfigs& configs = Configs::GameConfigs().GridConfigs();
        visit(data.SmartTouchEnabled, configs.SmartTouchEnabled);
        visit(data.SmartTouchRadius, configs.GridSmartTouchRadius);
        visit(data.TouchRadius, configs.GridTouchRadius);
        visit(data.WrongMoveDistanceThreshold, configs.WrongMoveDistanceThreshold);
    };
    _remoteData.RegisterMirror(
        pairFields, [this](const GridRemoteData&) { Log::Info("GRID PAYLOAD{}", _remoteData.Payload().Dump()); });
}

} // namespace puzzle

#include "puzzle/config/GridSystem.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "puzzle/config/GridConfigs.h"

namespace puzzle {
namespace {

GridRemoteData DefaultValues() {
    const GridConfigs& configs = Configs::GameConfigs().GridConfigs();
    GridRemoteData data;
    data.SmartTouchEnabled = configs.SmartTouchEnabled;
    data.SmartTouchRadius = configs.GridSmartTouchRadius;
    data.TouchRadius = configs.GridTouchRadius;
    data.WrongMoveDistanceThreshold = configs.WrongMoveDistanceThreshold;
    return data;
}

void Apply(const GridRemoteData& data) {
    GridConfigs& configs = Configs::GameConfigs().GridConfigs();
    configs.SmartTouchEnabled = data.SmartTouchEnabled;
    configs.GridSmartTouchRadius = data.SmartTouchRadius;
    configs.GridTouchRadius = data.TouchRadius;
    configs.WrongMoveDistanceThreshold = data.WrongMoveDistanceThreshold;
}

} // namespace

void GridSystem::PreInitialize() {
    _remoteData.Register(DefaultValues(), [this](const GridRemoteData& data) {
        Apply(data);
        Log::Info("GRID PAYLOAD{}", _remoteData.Payload().Dump());
    });
}

} // namespace puzzle

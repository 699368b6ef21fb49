/*
 * Ties the remote record to the live arrow settings through a single list of field pairs. Both the
 * registration of the remote topic and the filling of a record from the current settings run over
 * that list, so a pair added there reaches both.
 */
#include "puzzle/config/ArrowConfigSystem.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "puzzle/config/ArrowConfigs.h"

namespace puzzle {
namespace {

/// Hands each remote field to `visit`, together with the setting it stands for.
template <class Data, class Visit> void PairFields(Data& data, Visit visit) {
    // The settings are handed over as mutable references, so the visitor decides which way a value
    // is copied.
    ArrowConfigs& configs = Configs::GameConfigs().ArrowConfigs();
    visit(data.WrongArrowAutoExit, configs.CanAutoExitWrongArrows);
    visit(data.WandZoomInDelay, configs.WandZoomInDelay);
    visit(data.EnableBoosterCTA, configs.EnableBoosterCTA);
    visit(data.BoosterCTADuration, configs.BoosterCTADuration);
    visit(data.CTAResetOnWrongMove, configs.CTAResetOnWrongMove);
    visit(data.InventoryPreference, configs.InventoryPreference);
    visit(data.BoosterCTADelayDatas, configs.BoosterCTADelayDatas);
    visit(data.BoosterProbabilities, configs.BoosterProbabilities);
}

} // namespace

void ArrowConfigSystem::AddDefaultValueOnRemote() {
    _defaultData.RegisterMirror(
        [](auto& data, auto visit) { PairFields(data, visit); },
        [this](const ArrowConfgRemoteData&) { Log::Info("Arrow Config PAYLOAD{}", _defaultData.Payload().Dump()); });
}

ArrowConfgRemoteData ArrowConfigSystem::InitializeDefaultValues() {
    ArrowConfgRemoteData data;
    // This visitor copies from setting to record and leaves the configuration untouched.
    PairFields(data, [](auto& remote, const auto& setting) { remote = setting; });
    return data;
}

} // namespace puzzle

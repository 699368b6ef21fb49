#pragma once

#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "puzzle/config/BoosterCTAData.h"

namespace puzzle {

struct ArrowConfgRemoteData : BaseRemoteData {
    bool WrongArrowAutoExit = false;
    float WandZoomInDelay = 0;
    bool EnableBoosterCTA = false;
    float BoosterCTADuration = 0;
    bool CTAResetOnWrongMove = false;
    bool InventoryPreference = false;
    std::vector<BoosterCTADelayData> BoosterCTADelayDatas;
    std::vector<BoosterProbability> BoosterProbabilities;

    void Validate() const { Require(!BoosterCTADelayDatas.empty(), "BoosterCTADelayDatas is empty"); }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, WrongArrowAutoExit, WandZoomInDelay, EnableBoosterCTA, BoosterCTADuration,
                            CTAResetOnWrongMove, InventoryPreference, BoosterCTADelayDatas, BoosterProbabilities);
};

/// Lets remote configuration tune the automatic exit, the wand's camera and the boosters' call to action.
class ArrowConfigSystem : public Object, public IPreInitializor {
public:
    static constexpr const char* RemoteKey = "Arrow_Configs";

    void PreInitialize() override { AddDefaultValueOnRemote(); }
    void AddDefaultValueOnRemote();
    /// The record as the arrow configuration has it now.
    static ArrowConfgRemoteData InitializeDefaultValues();

private:
    RemoteTopic<ArrowConfgRemoteData> _defaultData{RemoteKey};
};

} // namespace puzzle

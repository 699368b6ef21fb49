#pragma once

#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

struct GridRemoteData : BaseRemoteData {
    bool SmartTouchEnabled = false;
    float SmartTouchRadius = 0.0f;
    float TouchRadius = 0.0f;
    float WrongMoveDistanceThreshold = 0.0f;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, SmartTouchEnabled, SmartTouchRadius, TouchRadius,
                            WrongMoveDistanceThreshold);
};

/// Lets remote configuration tune how far a tap reaches.
class GridSystem : public Object, public IPreInitializor {
public:
    static constexpr const char* RemoteKey = "Grid_Input";

    void PreInitialize() override;

private:
    RemoteTopic<GridRemoteData> _remoteData{RemoteKey};
};

} // namespace puzzle

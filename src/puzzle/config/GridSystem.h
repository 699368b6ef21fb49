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

    /// In cells: half a cell's diagonal, the farthest that a tap on a cell lies from its centre. A shorter reach would
    /// leave arrows that no tap sends, and no reach at all would leave the board dead.
    static constexpr float LeastTouchRadius = 0.7072f;
    void Validate() const {
        Require(TouchRadius >= LeastTouchRadius, "TouchRadius is too short to reach the cell that is tapped");
    }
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

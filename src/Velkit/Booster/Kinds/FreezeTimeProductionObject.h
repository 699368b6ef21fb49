#pragma once

#include "Velkit/Booster/BoosterApplicationData.h"
#include "Velkit/Booster/Kinds/BaseBoosterProductionObject.h"

namespace velkit {

/// Frosts the edges of the screen. The level's timer takes the frost away when the freeze ends.
class FreezeTimeProductionObject : public BaseBoosterProductionObject<FreezeTimeApplicationData> {
public:
    void PlayBoosterProduction(const FreezeTimeApplicationData& data, Action onComplete) override;
};

} // namespace velkit

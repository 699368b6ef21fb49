/*
 * Applies a streak to an ash arrow when the charged arrow leaves, starting from the centre stored
 * by Initialize, which must therefore run before the exit.
 */
#include "puzzle/arrows/kinds/ZapArrow.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Powerups/PowerupProductionData.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "puzzle/contracts/IArrowHandler.h"

namespace puzzle {

void ZapArrow::Initialize(IArrowHandler& arrowHandler, Vec3 arrowCenter) {
    _arrowHandler = arrowHandler;
    _arrowCenter = arrowCenter;
}

void ZapArrow::OnArrowExit() {
    AshArrowsProductionData strike;
    strike.StartPosition = _arrowCenter;
    strike.TargetAshArrows = _arrowHandler->GetAshArrowIds(1);
    // With no arrow to burn, the power-up is not applied at all.
    if (!strike.TargetAshArrows.empty()) {
        Systems().PreLevelPowerupsSystem().ApplyPowerup(PowerupTypes::ZapArrowStreak, strike);
    }
}

} // namespace puzzle

/*
 * Resets a flat head to a white tint and gives it the sprite of its mechanic; the behaviour has no
 * influence here.
 */
#include "puzzle/render/arrows/ArrowHeadSimple.h"

#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/GameConfig.h"
#include "puzzle/config/ArrowConfigs.h"

namespace puzzle {

void ArrowHeadSimple::Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) {
    SetColor(colors::White);
    _headSprite->SetSprite(Configs::GameConfigs().ArrowConfigs().GetArrowHeadByMechanic(mechanicType));
}

} // namespace puzzle

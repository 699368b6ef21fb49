#include "puzzle/config/ArrowColorsConfig.h"

namespace puzzle {

void ArrowColorsConfig::Initialize() {
    BuildArrowColorsLookup();
    BuildArrowBehaviourColorsLookup();
}

void ArrowColorsConfig::BuildArrowColorsLookup() {
    _arrowColorsLookupByMechanic.clear();
    for (const ArrowColors& set : _arrowColorsByMechanic) {
        _arrowColorsLookupByMechanic[set.Type] = set;
    }
}

void ArrowColorsConfig::BuildArrowBehaviourColorsLookup() {
    _arrowColorsLookupByBehaviour.clear();
    for (const ArrowColors& set : _arrowColorsByBehaviour) {
        _arrowColorsLookupByBehaviour[set.BehaviourType] = set;
    }
}

} // namespace puzzle

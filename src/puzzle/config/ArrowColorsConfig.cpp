/*
 * Picks an arrow's colour by trying its sources in a fixed order, from the most specific set down
 * to the default one. The maps it searches hold copies of the configured lists, so Initialize must
 * run once the lists are filled and again after they change; until then GetColor passes over the
 * sets.
 */
#include "puzzle/config/ArrowColorsConfig.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace puzzle {
namespace {

bool IsUnset(Color color) {
    // The alpha channel counts too, so opaque black (0, 0, 0, 1) sums to 1 and is a set colour.
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
}

} // namespace

void ArrowColorsConfig::Initialize() {
    BuildArrowColorsLookup();
    BuildArrowBehaviourColorsLookup();
}

void ArrowColorsConfig::BuildArrowColorsLookup() {
    _arrowColorsLookupByMechanic.clear();
    for (const ArrowColors& set : _arrowColorsByMechanic) {
        // Assignment makes the last of two sets for one mechanic win, whereas the palette keeps
        // the first.
        _arrowColorsLookupByMechanic[set.Type] = set;
    }
}

void ArrowColorsConfig::BuildArrowBehaviourColorsLookup() {
    _arrowColorsLookupByBehaviour.clear();
    for (const ArrowColors& set : _arrowColorsByBehaviour) {
        _arrowColorsLookupByBehaviour[set.BehaviourType] = set;
    }
}

Color ArrowColorsConfig::GetColor(ArrowState arrowState, ArrowMechanicType type, ArrowBehaviour behaviourType,
                                  ArrowColorType arrowColorType, Getter getter, bool forceDefault) const {
    const ThemeSystem& themes = Systems().ThemeSystem();
    // Among coloured arrows red would mean nothing, so a mistake shows in the one colour that none of them has.
    if (themes.IsColorMode() && (arrowState == ArrowState::Hit || arrowState == ArrowState::WrongMove)) {
        return themes.IsDarkMode() ? colors::White : colors::Black;
    }
    if (const auto set = _arrowColorsLookupByBehaviour.find(behaviourType);
        set != _arrowColorsLookupByBehaviour.end()) {
        // Returned even when clear: only a mechanic's set is filled up from the defaults.
        return set->second.*getter;
    }
    if (const auto set = _arrowColorsLookupByMechanic.find(type); set != _arrowColorsLookupByMechanic.end()) {
        const Color color = set->second.*getter;
        return IsUnset(color) ? _defaultColors.*getter : color;
    }
    if (arrowColorType != ArrowColorType::Default && themes.IsColorMode() && !forceDefault) {
        return _arrowColorPaletteSo.GetColorByType(arrowColorType);
    }
    return _defaultColors.*getter;
}

} // namespace puzzle

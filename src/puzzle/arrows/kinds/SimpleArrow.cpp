/*
 * Answers from the attached behaviours what may be done to a plain arrow. With none, it takes
 * combo textures, blinks once and does not revert its wrong-move colour; a ZapArrow as last
 * behaviour reverses all three.
 */
#include "puzzle/arrows/kinds/SimpleArrow.h"

#include "puzzle/arrows/kinds/ZapArrow.h"

namespace puzzle {

bool SimpleArrow::CanConvertToAshes() const {
    return !FindBehaviour<IZapArrow>() && IsInteractable && OnlyBody().CanBeAshes();
}

bool SimpleArrow::CanApplyComboTexture() const {
    return !LastBehaviour() || LastBehaviour()->CanApplyComboTexture();
}

bool SimpleArrow::CanRevertWrongMoveColor() const {
    return LastBehaviour() && LastBehaviour()->CanRevertWrongMoveColor();
}

bool SimpleArrow::WrongMoveBlinkOnce() const {
    return !LastBehaviour() || LastBehaviour()->WrongMoveBlinkOnce();
}

} // namespace puzzle

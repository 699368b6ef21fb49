#pragma once

#include "Velkit/Sound/SoundType.h"

namespace puzzle {

/// An add-on that changes how an arrow looks, sounds and leaves.
class IArrowBehaviour {
public:
    virtual ~IArrowBehaviour() = default;

    /// The arrow has started to leave, or to be erased.
    virtual void OnArrowExit() = 0;
    virtual bool CanRevertWrongMoveColor() const = 0;
    virtual bool WrongMoveBlinkOnce() const = 0;
    virtual bool CanApplyComboTexture() const = 0;
    virtual velkit::SoundType GetExitSound() const = 0;
};

} // namespace puzzle

#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/arrows/kinds/IArrowBehaviour.h"

namespace puzzle {

class IArrowHandler;

class IZapArrow {
public:
    virtual ~IZapArrow() = default;

    /// `arrowCenter` is where the strike will start.
    virtual void Initialize(IArrowHandler& arrowHandler, Vec3 arrowCenter) = 0;
};

/// The charge that the zap power-up leaves on an arrow: when the arrow goes, it burns another.
class ZapArrow final : public Component, public IArrowBehaviour, public IZapArrow {
public:
    void Initialize(IArrowHandler& arrowHandler, Vec3 arrowCenter) override;

    void OnArrowExit() override;
    bool CanRevertWrongMoveColor() const override { return true; }
    bool WrongMoveBlinkOnce() const override { return false; }
    bool CanApplyComboTexture() const override { return false; }
    SoundType GetExitSound() const override { return SoundType::ZapMove; }

private:
    Ref<IArrowHandler> _arrowHandler;
    Vec3 _arrowCenter{0};
};

} // namespace puzzle

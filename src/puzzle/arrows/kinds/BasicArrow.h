#pragma once

#include "puzzle/arrows/kinds/BaseArrow.h"

namespace puzzle {

/// An arrow of one body.
class BasicArrow : public BaseArrow {
public:
    void MoveArrow() override;
    void ApplyEraser(int arrowId, ErasedCallback onComplete) override;
    /// Swaps the body for one of another type, under the same id.
    void SwitchArrowType(IArrowPool& arrowPool, ArrowType arrowType) override;
    void EraseWithParticleEffect(Action onComplete) override;

protected:
    void InitArrow(int nextArrowId, IArrowPool& arrowPool) override;

    Arrow& OnlyBody() const { return *_Arrows.at(0); }
};

} // namespace puzzle

#pragma once

#include "engine/render/MeshRenderer.h"
#include "puzzle/render/arrows/BaseArrowHead.h"

namespace puzzle {

/// The head of a pipe arrow, in the pipe's material. A zapped arrow's is barbed.
class ArrowHead3D final : public BaseArrowHead {
public:
    explicit ArrowHead3D(MeshRenderer& arrowHead) : _arrowHead(arrowHead) {}

    void Initialize(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;
    void SetColor(Color color) override { _arrowHead->SetTint(color); }
    void SetMaterialByType(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;
    void ApplyTheme(ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour) override;

private:
    Ref<MeshRenderer> _arrowHead;
};

} // namespace puzzle

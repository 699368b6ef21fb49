#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(TutorialAnimationType, Hand, Arrow);

/// What the tutorial mask points at.
class ITutorialMaskView {
public:
    /// The hole opens this far above a target's `TutorialPosition`.
    static constexpr float HoleRise = 50;

    virtual ~ITutorialMaskView() = default;

    /// In canvas units from the middle of the screen.
    virtual Vec2 TutorialPosition() const = 0;
    /// The player tapped inside the hole; the mask has closed.
    virtual void UseClicked() = 0;

protected:
    /// The position that centres the hole on a node of the UI.
    static Vec2 CentredOn(Node& node);
};

/// The model of `Views::TutorialMaskView`. A bare `Ref<ITutorialMaskView>` will do too.
struct TutorialMaskViewData {
    Ref<ITutorialMaskView> MaskHandler;
    TutorialAnimationType AnimationType = TutorialAnimationType::Hand;
    /// From the hole. An arrow always points towards it.
    Vec3 ArrowOffset{};
    /// Of a hole 360 units across.
    Vec3 MaskScale{1};
    /// 1 is a round hole; more makes its corners tighter.
    float PixelPerUnitMultiplier = 1;
};

} // namespace velkit

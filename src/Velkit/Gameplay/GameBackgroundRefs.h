#pragma once

#include "Velkit/Kit.h"
#include "engine/render/Camera.h"

namespace velkit {

/// The game scene's hold on the backdrop of the board.
class GameBackgroundRefs : public Component {
public:
    explicit GameBackgroundRefs(Ref<Camera> backdrop) : Backdrop(backdrop) {}

    /// The backdrop is one flat colour, so it is the colour that this camera clears the screen to.
    Ref<Camera> Backdrop;
};

} // namespace velkit

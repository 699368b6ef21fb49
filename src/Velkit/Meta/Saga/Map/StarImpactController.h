#pragma once

#include "Velkit/UI/Feedback/ButtonPressed.h"
#include "engine/tween/Sequence.h"

namespace velkit {

/// Makes a level button flinch as a star lands on it.
class StarImpactController : public Component {
public:
    StarImpactController(CircleButtonPressed& circleButtonPressed, Node& levelObject)
        : _circleButtonPressed(circleButtonPressed), _levelObject(levelObject) {}

    void PlayImpactAnimation();
    void PlayDefaultAnimation();

private:
    void LevelJumpAnimation();

    CircleButtonPressed& _circleButtonPressed;
    Node& _levelObject;
    tween::Sequence _scaleSequence;
};

} // namespace velkit

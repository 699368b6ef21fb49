/*
 * Keeps references to the parts of the game scene: the camera and background arrive through
 * Inject, and the scene builder assigns the others directly.
 */
#pragma once

#include "Velkit/Game/BaseGameRefs.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

class ArrowSelectionInputController;
class ArrowsController;
class GridController;
class QuivarnCameraController;
class TouchFeedbackController;

/// The parts of the puzzle's game scene.
class QuivarnRefs : public BaseGameRefs, public IControllerInjector {
public:
    void Inject(ICameraInjector* camera, velkit::GameBackgroundRefs* backgroundRefs) override;

    Ref<QuivarnCameraController> CameraController;
    Ref<velkit::GameBackgroundRefs> GameBackgroundRefs;
    // From here on a member bears the name of its own type, so the puzzle:: prefix is needed to
    // reach the type.
    Ref<puzzle::GridController> GridController;
    Ref<puzzle::ArrowsController> ArrowsController;
    Ref<puzzle::ArrowSelectionInputController> ArrowSelectionInputController;
    Ref<puzzle::TouchFeedbackController> TouchFeedbackController;
    /// Holds the board; inactive between levels.
    Ref<Node> GameContainer;
};

} // namespace puzzle

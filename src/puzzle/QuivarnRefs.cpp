/*
 * Stores the injected background, and the camera narrowed to the puzzle's own type; a camera of
 * another type casts to null.
 */
#include "puzzle/QuivarnRefs.h"

#include "Velkit/Gameplay/GameBackgroundRefs.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

namespace puzzle {

void QuivarnRefs::Inject(ICameraInjector* camera, velkit::GameBackgroundRefs* backgroundRefs) {
    CameraController = dynamic_cast<QuivarnCameraController*>(camera);
    GameBackgroundRefs = backgroundRefs;
}

} // namespace puzzle

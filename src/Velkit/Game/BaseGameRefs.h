#pragma once

#include "Velkit/Kit.h"

namespace velkit {

class GameBackgroundRefs;
struct CameraRefs;

/// The base of the component that holds a game scene's references.
class BaseGameRefs : public Component {};

/// A game's camera controller, which can be handed the cameras it steers.
class ICameraInjector {
public:
    virtual ~ICameraInjector() = default;
    virtual void Inject(const CameraRefs& cameraRefs) = 0;
};

/// A game's references, which can be handed the scene's camera controller and backdrop.
class IControllerInjector {
public:
    virtual ~IControllerInjector() = default;
    virtual void Inject(ICameraInjector* camera, GameBackgroundRefs* backgroundRefs) = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

namespace velkit {

/// The pointing hand of the first level.
class GameplayTutorialSystem : public Object, public IModule {
public:
    bool IsTutorialLevel() const;
    void OnStepCompleted();
};

} // namespace velkit

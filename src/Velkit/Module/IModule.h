#pragma once

#include "Velkit/Game/LoadHomeContextType.h"

namespace velkit {

/// The life-cycle events of the game, sent by GameSystem in the order of the registry's module list.
/// A module overrides the ones it cares about.
class IModule {
public:
    virtual ~IModule() = default;

    /// Sent at start-up, and again on every in-place reload.
    virtual void Initialize() {}
    virtual void LoadGame() {}
    virtual void LoadHomeView(LoadHomeContextType /*contextType*/) {}
    virtual void LevelStart() {}
    virtual void LevelComplete() {}
    virtual void LevelFail() {}
    virtual void RestartLevel() {}
    virtual void UnloadLevel() {}
};

} // namespace velkit

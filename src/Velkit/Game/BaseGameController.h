#pragma once

#include "Velkit/Game/BaseGameRefs.h"
#include "Velkit/Kit.h"

namespace velkit {

/// Runs one type of game. It sits in the scene named after its GameType, on a node of the same name, where
/// GameStateSystem finds it.
class BaseGameController : public Component {
public:
    /// Called whenever the scene is prepared, so also on every restart.
    virtual void Initialize() = 0;
    virtual void LoadGame() = 0;
    virtual void PostLoadGame() = 0;
    virtual void StartGame() = 0;
    virtual void CompleteGame() = 0;
    virtual void FailGame() = 0;
    virtual void RestartGame() = 0;
    virtual void UnLoadGame() = 0;
};

/// A game controller whose references are a `Refs` component on the same node. Overrides call the base first.
template <class Refs> class GameControllerWith : public BaseGameController {
public:
    void Initialize() override {
        if (!_gameRefs) {
            _gameRefs = GetNode().template Get<Refs>();
        }
    }

    void LoadGame() override {
        if (!_gameRefs) {
            Initialize();
        }
        RegisterEvents();
    }

    void UnLoadGame() override { UnregisterEvents(); }

    Refs& GameRefs() const { return *_gameRefs; }

protected:
    bool IsInitialized() const { return static_cast<bool>(_gameRefs); }

    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

private:
    Ref<Refs> _gameRefs;
};

} // namespace velkit

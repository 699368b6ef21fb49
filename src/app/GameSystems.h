#pragma once

#include "Velkit/Kit.h"

#include <memory>
#include <vector>

namespace app {

/// Owns every system of the running game, and enters each in the registry.
/// A system's constructor only loads its tuning; it reaches the other systems from PreInitialize on.
class GameSystems {
public:
    GameSystems();

private:
    /// Makes a system, which the registry then knows by its class and by each of `Interfaces`.
    template <class System, class... Interfaces> void Add(std::unique_ptr<System> system = std::make_unique<System>());

    void AddKitCore();
    void AddPresentation();
    void AddLevelLoop();
    void AddPuzzle();
    void AddEconomy();
    void AddHome();
    void AddShop();
    void AddServices();

    std::vector<std::unique_ptr<engine::Object>> _systems;
};

} // namespace app

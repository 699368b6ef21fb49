#pragma once

#include "Velkit/Kit.h"

#include <string>

namespace velkit {

/// The model of the toast, Views::GameFloaterView.
struct FloaterData {
    /// In world space; read only with IsCustomPosition.
    Vec3 Position{};
    bool IsCustomPosition = false;
    std::string Text;
    /// For a sentence the player must not miss: how long it stays on screen, and a tap closes it sooner. Left at 0,
    /// the toast only rises and fades.
    float ReadSeconds = 0;
};

} // namespace velkit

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
};

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"

#include <string>

namespace velkit {

/// The kit's version, which the debug console shows.
struct VelkitVersion {
    static constexpr int Major = 4;
    static constexpr int Minor = 1;
    static constexpr int Patch = 3;

    static std::string FullVersion() { return fmt::format("{}.{}.{}", Major, Minor, Patch); }
};

} // namespace velkit

#pragma once

#include <string>

namespace monkey {

/// What a running game holds, for telling a leak from a busy screen.
struct Census {
    int Nodes = 0;
    int Tweens = 0;
    int Routines = 0;
    /// Across every application the process has run.
    int Objects = 0;
    long HeapBytes = 0;

    /// Counts the running game's.
    static Census Take();
    std::string Describe() const;
};

} // namespace monkey

#pragma once

#include <map>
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
    /// Of the nodes, those of the level's board, which differ with the level.
    int BoardNodes = 0;
    /// Of the objects, the board's nodes and their components.
    int BoardObjects = 0;
    /// The nodes of each view that the view system keeps, by name.
    std::map<std::string, int> Views;
    /// The same nodes by where they hang in their view, down to a few levels: each node is counted once, in the
    /// deepest place above it, and siblings of one name share theirs.
    std::map<std::string, int> Places;

    /// Counts the running game's.
    static Census Take();
    /// The live objects made since `engine::Handle::TrackObjects()`, by type.
    /// Objects that hang in no scene are named "~" and their type.
    static std::map<std::string, int> CountKinds();
    /// How much more this holds than `before`, leaving out what the board and views made for the first time explain.
    /// Those nodes are counted in `Explained`; objects and heap may grow with them.
    struct Growth {
        int Nodes = 0;
        int Tweens = 0;
        int Routines = 0;
        int Objects = 0;
        long HeapBytes = 0;
        int Explained = 0;
        /// By place in the views that were there before, and "the rest" for what lies outside the views and the
        /// board.
        std::map<std::string, int> NodesByPlace;
        /// Where the nodes grew most.
        std::string Where;
        std::string Describe() const;
    };
    Growth Since(const Census& before) const;
    std::string Describe() const;
};

} // namespace monkey

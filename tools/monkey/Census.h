#pragma once

#include <map>
#include <string>
#include <vector>

namespace monkey {

/// What a running game holds, for telling a leak from a busy screen.
struct Census {
    int Nodes = 0;
    int Tweens = 0;
    int Routines = 0;
    /// Across every application the process has run.
    int Objects = 0;
    /// In use, small blocks and mapped ones alike; the bot's own count too.
    long HeapBytes = 0;
    /// Of the nodes, those of the level's board, which differ with the level, and of the pool of sound sources, which
    /// grows to the most sounds heard at once.
    int BoardNodes = 0;
    /// Of the objects, the board's and the sound sources' nodes and their components.
    int BoardObjects = 0;
    /// The nodes of each view that the view system keeps, by name.
    std::map<std::string, int> Views;
    /// The objects of each such view: its nodes and their components. Also those of each place at the root, as
    /// "/Name".
    std::map<std::string, int> ViewObjects;
    /// The same nodes by where they hang in their view, down to a few levels: each node is counted once, in the
    /// deepest place above it, and siblings of one name share theirs. Each node at the root but the board, the sound
    /// sources and the main scene is a place too, as "/Name".
    std::map<std::string, int> Places;

    /// Counts the running game's.
    static Census Take();
    /// Whether the heap's count follows what is allocated; not under the address sanitizer, whose allocator the count
    /// does not see.
    static bool SeesHeap();
    /// The live objects made since `engine::Handle::TrackObjects()`, by type.
    /// Objects that hang in no scene are named "~" and their type.
    static std::map<std::string, int> CountKinds();
    /// What a sound game may grow by between two counts, beside what the board and new views explain.
    struct Allowance {
        int Nodes = 0;
        int Tweens = 0;
        int Routines = 0;
        int Objects = 0;
        long HeapBytes = 0;
        /// Of heap, for each object that the board or a new view grew by: what such an object holds at most, its
        /// meshes and texts included.
        long HeapBytesPerObject = 0;
        /// Of the objects outside the views and the board, for each view made for the first time: the scopes that
        /// its controller owns.
        int ObjectsPerNewView = 0;
    };

    /// How much more this holds than `before`, leaving out what the board and views made for the first time explain.
    /// Those nodes are counted in `Explained`, their objects in `ExplainedObjects`; the heap grows with them.
    struct Growth {
        int Nodes = 0;
        int Tweens = 0;
        int Routines = 0;
        int Objects = 0;
        long HeapBytes = 0;
        int Explained = 0;
        int ExplainedObjects = 0;
        /// Views made for the first time; each may own a few objects that hang in no scene.
        int NewViews = 0;
        /// By place in the views that were there before, and "the rest" for what lies outside the views and the
        /// board.
        std::map<std::string, int> NodesByPlace;
        /// By view that was there before, by node at the root ("/Name"), and "the rest" for objects outside these
        /// and the board, in a scene or none.
        std::map<std::string, int> ObjectsByView;
        /// Where the nodes grew most.
        std::string Where;
        std::string Describe() const;
        /// What grew by more than `allowance` ("nodes", "tweens", "routines", "objects", "heap"); empty when nothing.
        /// Nodes and objects are taken together, not by place.
        std::vector<std::string> Beyond(const Allowance& allowance) const;
    };
    Growth Since(const Census& before) const;
    std::string Describe() const;
};

} // namespace monkey

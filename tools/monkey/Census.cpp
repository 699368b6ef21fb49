/*
 * Counts what the running game holds at one moment and turns two such counts into a growth that
 * can be held to an allowance. Take walks the scenes under the root and sorts their nodes into the
 * board, the views and named places. Since subtracts an earlier census and sets apart what the
 * board and new views account for, and Beyond names the totals that still exceed the allowance.
 * CountKinds stands apart from these and sorts the tracked live objects by type and by where they
 * hang.
 */
#include "monkey/Census.h"

#include "Velkit/Game/GameType.h"
#include "app/Launch.h"
#include "engine/Core.h"
#include "engine/tween/Tween.h"
#include "puzzle/arrows/body/Arrow.h"

#include <cxxabi.h>
#include <malloc.h>
#include <ranges>
#include <set>
#include <typeinfo>

namespace monkey {
namespace {

int CountNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.Children()) {
        count += CountNodes(*child);
    }
    return count;
}

// A node is an object itself, so one with two components and no children counts as 3.
int CountObjects(const engine::Node& node) {
    int count = 1 + static_cast<int>(node.Components().size());
    for (const engine::Node* child : node.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

// Gathers addresses only, to look objects up by later; a set, so that membership is quick to test.
void AddObjects(const engine::Node& node, std::set<const engine::Object*>& found) {
    found.insert(&node);
    for (const auto& component : node.Components()) {
        found.insert(component.get());
    }
    for (const engine::Node* child : node.Children()) {
        AddObjects(*child, found);
    }
}

/// Where the sound system keeps its sources.
constexpr std::string_view SoundSources = "Sfx";

/// Large blocks are mapped apart from the heap's arena, and a leak of them would not show in the arena alone.
long HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

/// Deep enough to tell the map from the shop, and a page's parts apart.
constexpr int PlaceDepth = 6;

// Above the depth limit a node adds only itself to its path; at the limit it adds its whole
// subtree and the walk stops. The places of a view thus sum to CountNodes of that view, which
// Since relies on when it works out the rest.
void CountPlaces(const engine::Node& node, const std::string& path, int depth, std::map<std::string, int>& places) {
    if (depth == PlaceDepth) {
        places[path] += CountNodes(node);
        return;
    }
    ++places[path];
    for (const engine::Node* child : node.Children()) {
        CountPlaces(*child, path + "/" + std::string(child->Name()), depth + 1, places);
    }
}

} // namespace

Census Census::Take() {
    // The heap is read before the maps below are filled, so it leaves out this census's own
    // strings but includes those of earlier censuses still alive.
    Census census{.Nodes = CountNodes(engine::Node::Root()),
                  .Tweens = engine::tween::RunningTweenCount(),
                  .Routines = engine::RunningRoutineCount(),
                  .Objects = engine::Handle::LiveCount(),
                  .HeapBytes = HeapInUse()};
    for (const engine::Node* scene : engine::Node::Root().Children()) {
        if (scene->Name() == engine::NameOf(velkit::GameType::Quivarn)) {
            census.BoardNodes += CountNodes(*scene);
            // Each arrow, in play or waiting in its pool, also owns the scope of its use, which hangs in no scene.
            census.BoardObjects +=
                CountObjects(*scene) + static_cast<int>(scene->FindAllInChildren<puzzle::Arrow>().size());
        }
        // The board's scene comes through here too: it was counted above, and is passed over
        // without becoming a place.
        if (scene->Name() != app::MainSceneName) {
            // The sound sources are a pool that grows to the most sounds heard at once, as the board's do to the
            // largest board, and are counted with the board.
            if (scene->Name() == SoundSources) {
                census.BoardNodes += CountNodes(*scene);
                census.BoardObjects += CountObjects(*scene);
                continue;
            }
            // Whatever else hangs at the root (a loading screen, say) is a place of its own, named from the root, and
            // not the rest.
            if (scene->Name() != engine::NameOf(velkit::GameType::Quivarn)) {
                // The leading slash keeps a root node apart from a view of the same name, and
                // tells Since never to take it for a new view.
                const std::string place = "/" + std::string(scene->Name());
                census.Places[place] += CountNodes(*scene);
                census.ViewObjects[place] += CountObjects(*scene);
            }
            continue;
        }
        const engine::Node* canvas = scene->Find("Canvas");
        // Without a canvas or its views the loop below runs over an empty list, and the census
        // simply has no views.
        const engine::Node* views = canvas ? canvas->Find("Views") : nullptr;
        for (const engine::Node* view : views ? views->Children() : std::vector<engine::Node*>{}) {
            // Added rather than assigned, since views of the same name share one entry.
            census.Views[std::string(view->Name())] += CountNodes(*view);
            census.ViewObjects[std::string(view->Name())] += CountObjects(*view);
            CountPlaces(*view, std::string(view->Name()), 0, census.Places);
        }
    }
    return census;
}

bool Census::SeesHeap() {
    constexpr std::size_t Bytes = 1 << 20;
    const long before = HeapInUse();
    // Kept through a volatile pointer, or the compiler may leave out the allocation.
    void* volatile block = std::malloc(Bytes);
    // At least, not exactly: the allocator may take more than was asked for, for its own header
    // and rounding.
    const bool isSeen = HeapInUse() - before >= static_cast<long>(Bytes);
    std::free(block);
    return isSeen;
}

std::map<std::string, int> Census::CountKinds() {
    struct Visit {
        std::set<const engine::Object*> InScenes;
        std::set<const engine::Object*> OnBoard;
        std::map<std::pair<const std::type_info*, std::string_view>, int> ByType;
    } visit;
    for (const engine::Node* scene : engine::Node::Root().Children()) {
        // Both sets must be complete before the tracked objects are visited, or an object that
        // hangs in a scene would be named as hanging in none.
        AddObjects(*scene, scene->Name() == engine::NameOf(velkit::GameType::Quivarn) ? visit.OnBoard : visit.InScenes);
    }
    engine::Handle::ForEachTracked(
        [](const engine::Object& object, void* context) {
            // The callback captures nothing; its state reaches it through the context pointer.
            auto& visit = *static_cast<Visit*>(context);
            const std::string_view where = visit.OnBoard.contains(&object)    ? "board "
                                           : visit.InScenes.contains(&object) ? ""
                                                                              : "~";
            ++visit.ByType[{&typeid(object), where}];
        },
        &visit);
    std::map<std::string, int> kinds;
    for (const auto& [type, count] : visit.ByType) {
        int status = 0;
        // The name comes back in a malloc'd buffer that is freed below. On failure it is null,
        // which free accepts, and the raw type name is used instead.
        char* name = abi::__cxa_demangle(type.first->name(), nullptr, nullptr, &status);
        kinds[std::string(type.second) + std::string(status == 0 ? name : type.first->name())] += count;
        std::free(name);
    }
    return kinds;
}

// For example, with 30 more nodes, of which the board grew by 5 and a new view holds 20, Explained
// is 25 and Nodes ends at 5.
Census::Growth Census::Since(const Census& before) const {
    Growth growth{.Nodes = Nodes - before.Nodes,
                  .Tweens = Tweens - before.Tweens,
                  .Routines = Routines - before.Routines,
                  .Objects = Objects - before.Objects,
                  .HeapBytes = HeapBytes - before.HeapBytes,
                  .Explained = BoardNodes - before.BoardNodes,
                  .ExplainedObjects = BoardObjects - before.BoardObjects};
    for (const auto& [name, nodes] : Views) {
        if (!before.Views.contains(name)) {
            ++growth.NewViews;
            growth.Explained += nodes;
            const auto objects = ViewObjects.find(name);
            growth.ExplainedObjects += objects == ViewObjects.end() ? 0 : objects->second;
        }
    }
    growth.Nodes -= growth.Explained;
    growth.Objects -= growth.ExplainedObjects;
    // The view is the part of the place before the first slash: "Shop/Panel" is looked up as
    // "Shop", and a place without a slash as a whole.
    const auto isNewView = [&](const std::string& place) {
        return !place.starts_with('/') && !before.Views.contains(place.substr(0, place.find('/')));
    };
    int inViews = 0;
    std::map<std::string, int> places;
    for (const auto& [place, nodes] : Places) {
        const auto then = before.Places.find(place);
        const int change = nodes - (then == before.Places.end() ? 0 : then->second);
        if (change != 0 && !isNewView(place)) {
            places[place] = change;
            inViews += change;
        }
    }
    // A place that is gone counts as a loss of all it held; left out, its nodes would be taken off
    // the rest instead.
    for (const auto& [place, nodes] : before.Places) {
        if (!Places.contains(place)) {
            places[place] = -nodes;
            inViews -= nodes;
        }
    }
    // With 5 unexplained nodes, of which the places account for 3, the rest is 2. It can be
    // negative.
    places["the rest"] = growth.Nodes - inViews;
    int objectsInViews = 0;
    for (const auto& [view, objects] : ViewObjects) {
        const auto then = before.ViewObjects.find(view);
        if (then != before.ViewObjects.end() && objects != then->second) {
            growth.ObjectsByView[view] = objects - then->second;
            objectsInViews += objects - then->second;
        }
    }
    for (const auto& [view, objects] : before.ViewObjects) {
        if (!ViewObjects.contains(view)) {
            growth.ObjectsByView[view] = -objects;
            objectsInViews -= objects;
        }
    }
    growth.ObjectsByView["the rest"] = growth.Objects - objectsInViews;
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [place, nodes] : places) {
        if (nodes != 0) {
            grown.emplace_back(nodes, place);
        }
    }
    // Largest growth first, so losses come last and are listed only when fewer than three places
    // grew.
    std::ranges::sort(grown, std::greater{});
    for (const auto& [nodes, place] : grown | std::views::take(3)) {
        growth.Where += fmt::format("{}{} {:+}", growth.Where.empty() ? "" : ", ", place, nodes);
    }
    // Moved only now, as the places were read to build the list above.
    growth.NodesByPlace = std::move(places);
    return growth;
}

std::string Census::Growth::Describe() const {
    return fmt::format(
        "{:+} nodes, {:+} tweens, {:+} routines, {:+} objects, {:+.3f} MB of heap, beside {:+} nodes and "
        "{:+} objects of the board and new views ({})",
        Nodes, Tweens, Routines, Objects, static_cast<double>(HeapBytes) / 1e6, Explained, ExplainedObjects, Where);
}

// A growth equal to its allowance still passes, and a loss passes any allowance that is not
// negative.
std::vector<std::string> Census::Growth::Beyond(const Allowance& allowance) const {
    std::vector<std::string> grown;
    if (Nodes > allowance.Nodes) {
        grown.emplace_back("nodes");
    }
    if (Tweens > allowance.Tweens) {
        grown.emplace_back("tweens");
    }
    if (Routines > allowance.Routines) {
        grown.emplace_back("routines");
    }
    if (Objects > allowance.Objects) {
        grown.emplace_back("objects");
    }
    // With 1000000 bytes allowed, 200 per object and 50 explained objects, the limit is 1010000. A
    // board that shrank does not lower the limit, as negative counts are taken as 0.
    if (HeapBytes > allowance.HeapBytes + allowance.HeapBytesPerObject * std::max(0, ExplainedObjects)) {
        grown.emplace_back("heap");
    }
    return grown;
}

// Megabytes here are of 1000000 bytes, as in the growth's description.
std::string Census::Describe() const {
    return fmt::format("{} nodes, {} tweens, {} routines, {} objects ({} of them the board's), {:.1f} MB of heap",
                       Nodes, Tweens, Routines, Objects, BoardObjects, static_cast<double>(HeapBytes) / 1e6);
}

} // namespace monkey

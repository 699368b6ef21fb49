#include "monkey/Census.h"

#include "Velkit/Game/GameType.h"
#include "app/Launch.h"
#include "engine/Core.h"
#include "engine/tween/Tween.h"

#include <malloc.h>

namespace monkey {
namespace {

int CountNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.Children()) {
        count += CountNodes(*child);
    }
    return count;
}

} // namespace

Census Census::Take() {
    Census census{.Nodes = CountNodes(engine::Node::Root()),
                  .Tweens = engine::tween::RunningTweenCount(),
                  .Routines = engine::RunningRoutineCount(),
                  .Objects = engine::Handle::LiveCount(),
                  .HeapBytes = static_cast<long>(mallinfo2().uordblks)};
    for (const engine::Node* scene : engine::Node::Root().Children()) {
        if (scene->Name() == engine::NameOf(velkit::GameType::Quivarn)) {
            census.BoardNodes += CountNodes(*scene);
        }
        if (scene->Name() != app::MainSceneName) {
            continue;
        }
        const engine::Node* canvas = scene->Find("Canvas");
        const engine::Node* views = canvas ? canvas->Find("Views") : nullptr;
        for (const engine::Node* view : views ? views->Children() : std::vector<engine::Node*>{}) {
            census.Views[std::string(view->Name())] += CountNodes(*view);
        }
    }
    return census;
}

Census::Growth Census::Since(const Census& before) const {
    Growth growth{.Nodes = Nodes - before.Nodes,
                  .Tweens = Tweens - before.Tweens,
                  .Routines = Routines - before.Routines,
                  .Objects = Objects - before.Objects,
                  .HeapBytes = HeapBytes - before.HeapBytes,
                  .Explained = BoardNodes - before.BoardNodes};
    std::vector<std::pair<int, std::string>> grown;
    int inViews = 0;
    for (const auto& [name, nodes] : Views) {
        const auto then = before.Views.find(name);
        if (then == before.Views.end()) {
            growth.Explained += nodes;
        } else if (nodes != then->second) {
            grown.emplace_back(nodes - then->second, name);
            inViews += nodes - then->second;
        }
    }
    growth.Nodes -= growth.Explained;
    grown.emplace_back(growth.Nodes - inViews, "the rest");
    std::ranges::sort(grown, std::greater{});
    for (const auto& [nodes, name] : grown) {
        growth.NodesByPlace[name] = nodes;
        growth.Where += fmt::format("{}{} {:+}", growth.Where.empty() ? "" : ", ", name, nodes);
    }
    return growth;
}

std::string Census::Growth::Describe() const {
    return fmt::format("{:+} nodes, {:+} tweens, {:+} routines, {:+} objects, {:+.2f} MB of heap, beside {:+} nodes of "
                       "the board and new views ({})",
                       Nodes, Tweens, Routines, Objects, static_cast<double>(HeapBytes) / 1e6, Explained, Where);
}

std::string Census::Describe() const {
    return fmt::format("{} nodes, {} tweens, {} routines, {} objects, {:.1f} MB of heap", Nodes, Tweens, Routines,
                       Objects, static_cast<double>(HeapBytes) / 1e6);
}

} // namespace monkey

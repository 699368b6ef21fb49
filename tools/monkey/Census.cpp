#include "monkey/Census.h"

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
    return {.Nodes = CountNodes(engine::Node::Root()),
            .Tweens = engine::tween::RunningTweenCount(),
            .Routines = engine::RunningRoutineCount(),
            .Objects = engine::Handle::LiveCount(),
            .HeapBytes = static_cast<long>(mallinfo2().uordblks)};
}

std::string Census::Describe() const {
    return fmt::format("{} nodes, {} tweens, {} routines, {} objects, {:.1f} MB of heap", Nodes, Tweens, Routines,
                       Objects, static_cast<double>(HeapBytes) / 1e6);
}

} // namespace monkey

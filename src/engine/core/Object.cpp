#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> Generations;
    std::vector<std::uint32_t> Free;
    /// By slot, while tracking; null where the slot is free or its object came before.
    std::vector<const Object*> Owners;
};

// Outlives every application, so that a handle from an earlier one still reads as dead.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Handle Handle::Acquire(const Object* owner) {
    auto& slots = Slots();
    Handle handle;
    if (slots.Free.empty()) {
        handle._slot = static_cast<std::uint32_t>(slots.Generations.size());
        slots.Generations.push_back(1);
        _generations = slots.Generations.data();
    } else {
        handle._slot = slots.Free.back();
        slots.Free.pop_back();
    }
    handle._generation = slots.Generations[handle._slot];
    if (_isTracking) {
        slots.Owners.resize(std::max(slots.Owners.size(), std::size_t{handle._slot} + 1));
        slots.Owners[handle._slot] = owner;
    }
    return handle;
}

int Handle::LiveCount() {
    const auto& slots = Slots();
    // Retired slots are neither alive nor free.
    return static_cast<int>(slots.Generations.size() - slots.Free.size() - std::ranges::count(slots.Generations, 0u));
}

void Handle::TrackObjects() {
    _isTracking = true;
}

void Handle::ForEachTracked(void (*visit)(const Object&, void*), void* context) {
    for (const Object* owner : Slots().Owners) {
        if (owner) {
            visit(*owner, context);
        }
    }
}

void Handle::Release() {
    if (!IsAlive()) {
        return;
    }
    if (_isTracking && _slot < Slots().Owners.size()) {
        Slots().Owners[_slot] = nullptr;
    }
    // A slot whose generations have run out is retired rather than reused.
    if (++_generations[_slot] != 0) {
        Slots().Free.push_back(_slot);
    }
}

void Object::Renew() {
    _handle.Release();
    _handle = Handle::Acquire(this);
}

} // namespace engine

#pragma once

#include "Velkit/Kit.h"

#include <algorithm>
#include <string>
#include <typeindex>

namespace velkit {

/// A method of an object, or a lambda with an owner. Two are the same when they name the same operation
/// on the same object, and one whose owner is gone is no longer called.
template <class Owner, class Operation> struct Observer {
    Observer(Owner& owner, Operation operation) : Target(owner), Call(std::move(operation)) {}

    Owner& Target;
    Operation Call;
};

/// The observers of one signature, in the order of adding.
template <class Result, class... Arguments> class ObserverSet {
public:
    template <class Owner, class Operation> static constexpr bool Accepts() {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            return std::is_invocable_v<Operation, Owner&, Arguments...>;
        } else {
            return std::is_invocable_v<Operation, Arguments...>;
        }
    }

    template <class Owner, class Operation> void Add(Owner& owner, Operation operation) {
        Remove(owner, operation);
        Entry entry{owner.GetHandle(), Identify(operation)};
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            entry.Call = std::bind_front(operation, &owner);
        } else {
            entry.Call = std::move(operation);
        }
        _entries.push_back(std::move(entry));
    }

    template <class Operation> void Remove(const Object& owner, const Operation& operation) {
        std::erase_if(_entries, [&](const Entry& entry) {
            return !entry.Owner.IsAlive() || (entry.Owner == owner.GetHandle() && entry.Id == Identify(operation));
        });
    }

    void RemoveAll(const Object& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.Owner == owner.GetHandle(); });
    }

    /// Walks a copy, so an observer may add and remove observers.
    void CallAll(Arguments... arguments) const {
        for (const Entry& entry : std::vector(_entries)) {
            if (entry.Owner.IsAlive()) {
                Guarded([&] { entry.Call(arguments...); });
            }
        }
    }

    /// The first observer's answer, or the type's default when there is none.
    Result AskFirst(Arguments... arguments) const {
        const auto first = std::ranges::find_if(_entries, [](const Entry& entry) { return entry.Owner.IsAlive(); });
        return first == _entries.end() ? Result{} : Entry(*first).Call(arguments...);
    }

private:
    /// A lambda is known by its type alone, a method by its address too.
    using Identity = std::pair<std::type_index, std::string>;

    struct Entry {
        Handle Owner;
        Identity Id;
        std::function<Result(Arguments...)> Call;
    };

    template <class Operation> static Identity Identify(const Operation& operation) {
        const std::size_t addressSize = std::is_member_function_pointer_v<Operation> ? sizeof operation : 0;
        return {typeid(Operation), std::string(reinterpret_cast<const char*>(&operation), addressSize)};
    }

    std::vector<Entry> _entries;
};

} // namespace velkit

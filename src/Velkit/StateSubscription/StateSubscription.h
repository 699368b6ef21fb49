#pragma once

#include "Velkit/Kit.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace velkit {

/// The listeners of one interface T, in subscription order. Each is an `Object`, and drops out when destroyed.
/// Notifying walks a copy, so a listener may change the set: the change counts from the next notification.
template <class T> class StateSubscription {
public:
    using List = std::vector<Ref<T>>;

    virtual ~StateSubscription() = default;

    /// Subscribing twice is subscribing once.
    virtual void Subscribe(Ref<T> subscriber) {
        std::erase(_subscribers, Ref<T>());
        if (subscriber && std::ranges::find(_subscribers, subscriber) == _subscribers.end()) {
            _subscribers.push_back(subscriber);
            _isDirty = true;
        }
    }

    virtual void UnSubscribe(Ref<T> subscriber) { _isDirty |= std::erase(_subscribers, subscriber) > 0; }

    void ClearAll() {
        if (!_subscribers.empty()) {
            _subscribers.clear();
            _isDirty = true;
            RefreshSubscribers();
        }
    }

    /// Tells every listener: `Notify(&IClock::Tick)`, `Notify(&IFoo::OnBar, 3)`, or a lambda that takes a `T&`.
    /// An exception ends only the call that raised it.
    template <class Call, class... Arguments> void Notify(Call&& call, Arguments&&... arguments) {
        RefreshSubscribers();
        // Held here, since a listener may cause another refresh or destroy this set.
        const auto copy = _subscribersCopy;
        for (const Ref<T>& subscriber : *copy) {
            if (subscriber) {
                Guarded([&] { std::invoke(call, *subscriber, arguments...); });
            }
        }
    }

    void RefreshSubscribers() {
        if (std::exchange(_isDirty, false)) {
            _subscribersCopy = std::make_shared<const List>(_subscribers);
        }
    }

    /// The copy as of the last refresh. A listener destroyed since reads as null.
    const List& Subscribers() const { return *_subscribersCopy; }

private:
    List _subscribers;
    std::shared_ptr<const List> _subscribersCopy = std::make_shared<const List>();
    bool _isDirty = true;
};

} // namespace velkit

#pragma once

#include "Velkit/Events/Observer.h"

namespace velkit {

NAMED_ENUM(ObserverType, Default, Callback, Parameter, CallbackAndParameter);

/// What the three shapes of observable share: the kind of observer they expect.
class BaseObservable {
public:
    explicit BaseObservable(ObserverType type) : _ObserverType(type) {}

    /// Logs a warning when `type` is not the expected kind.
    bool Validate(ObserverType type) const;

private:
    ObserverType _ObserverType;
};

/// An event. Observe it with `AddObserver(*this, &Foo::OnBar)`, with a lambda in place of the method, or with
/// `+= Observer(*this, &Foo::OnBar)`. `RemoveObserver(*this)` removes all that an object added.
template <class... Types> class Observable;

/// An observable with one set of observers, which are never checked.
template <class Result, class... Arguments> class PlainObservable : public BaseObservable {
public:
    using BaseObservable::BaseObservable;

    void AddObserver(auto& owner, auto operation) { _actions.Add(owner, std::move(operation)); }
    void RemoveObserver(const Object& owner, const auto& operation) { _actions.Remove(owner, operation); }
    void RemoveObserver(const Object& owner) { _actions.RemoveAll(owner); }
    void operator+=(const auto& observer) { AddObserver(observer.Target, observer.Call); }
    void operator-=(const auto& observer) { RemoveObserver(observer.Target, observer.Call); }

protected:
    ObserverSet<Result, Arguments...> _actions;
};

/// Observers take nothing; firing calls them all.
template <> class Observable<> : public PlainObservable<void> {
public:
    using PlainObservable::PlainObservable;

    void Fire() const { _actions.CallAll(); }
};

/// A query with an argument: the first observer answers.
template <class T1, class T2> class Observable<T1, T2> : public PlainObservable<T2, const T1&> {
public:
    using PlainObservable<T2, const T1&>::PlainObservable;

    T2 Fire(const T1& param) const { return this->_actions.AskFirst(param); }
};

/// Observers either take a T, and are all called, or return one, and the first answers.
template <class T> class Observable<T> : public BaseObservable {
public:
    using BaseObservable::BaseObservable;

    template <class Owner, class Operation> void AddObserver(Owner& owner, Operation operation) {
        if constexpr (KindOf<Owner, Operation>() == ObserverType::Parameter) {
            _actions.Add(owner, std::move(operation));
        } else {
            _functions.Add(owner, std::move(operation));
        }
    }

    void RemoveObserver(const Object& owner, const auto& operation) {
        _actions.Remove(owner, operation);
        _functions.Remove(owner, operation);
    }

    void RemoveObserver(const Object& owner) {
        _actions.RemoveAll(owner);
        _functions.RemoveAll(owner);
    }

    /// Unlike `AddObserver`, this refuses an observer of the wrong kind.
    template <class Owner, class Operation> void operator+=(const Observer<Owner, Operation>& observer) {
        if (Validate(KindOf<Owner, Operation>())) {
            AddObserver(observer.Target, observer.Call);
        }
    }

    template <class Owner, class Operation> void operator-=(const Observer<Owner, Operation>& observer) {
        if (Validate(KindOf<Owner, Operation>())) {
            RemoveObserver(observer.Target, observer.Call);
        }
    }

    void Fire(const T& param) const { _actions.CallAll(param); }
    T Fire() const { return _functions.AskFirst(); }

private:
    using Actions = ObserverSet<void, const T&>;

    template <class Owner, class Operation> static constexpr ObserverType KindOf() {
        return Actions::template Accepts<Owner, Operation>() ? ObserverType::Parameter : ObserverType::Callback;
    }

    ObserverSet<T> _functions;
    Actions _actions;
};

} // namespace velkit

/*
 * Checks an observer's kind for the `+=` and `-=` of `Observable<T>`.
 */
#include "Velkit/Events/Observable.h"

#include "Velkit/Log/LogSystem.h"

namespace velkit {

bool BaseObservable::Validate(ObserverType type) const {
    if (type != _ObserverType) {
        LogSystem::Log(LogType::Warning, fmt::format("<color=red>ERROR: </color> Registering/Un-Registering Invalid "
                                                     "Observer of type '{}', type must be '{}'",
                                                     type, _ObserverType));
    }
    // A mismatch does not throw; the false result makes the operator skip the observer.
    return type == _ObserverType;
}

} // namespace velkit

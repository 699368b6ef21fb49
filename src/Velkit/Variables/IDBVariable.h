#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The groups of persisted variables. `UserState`, `IAPRecords` and `Others` are copied to the cloud.
NAMED_ENUM(DBCollection, Local, UserState, RemoteConfig, Analytics, IAPRecords, Others);

/// What the store needs of a persisted variable, whatever its type.
class IDBVariable {
public:
    virtual ~IDBVariable() = default;

    virtual DBCollection GetCollection() const = 0;
    /// Imports a value. One of the wrong type changes nothing; a number out of range throws.
    virtual void Update(const Json& value) = 0;
    /// The value for export. A bool is 1 or 0.
    virtual Json Export() const = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Variables/IDBVariable.h"

#include <memory>

namespace velkit {

/// The registry of persisted variables, and their export to and import from the cloud.
/// Every variable in assets/config/variables.json is registered and loaded on the first call.
class DBManager {
public:
    /// The variable under `key`, or null.
    static std::shared_ptr<IDBVariable> Find(std::string_view key);
    /// Registers a variable that is not in the table. The first to take a key keeps it.
    static void TrackVariable(std::shared_ptr<IDBVariable> variable, std::string key);

    /// The cloud save closes the gate so that a running game cannot write over restored values.
    static bool IsWriteGateOpen();
    static void SetWriteGateOpen(bool isOpen);

    /// One collection as a flat object, trimmed to what a cloud document can hold.
    static Json GetJsonData(DBCollection collection);
    /// Imports an object's members. One that cannot be stored is logged and skipped.
    static void LoadJsonData(const Json& map);
    /// Keeps a value whose variable this build does not know.
    static void SaveUnknownVariable(const std::string& key, const Json& value);

    /// Drops the largest values until the map fits a cloud document.
    static void RemoveBloatedData(Json& map);
    static std::size_t GetDocumentSizeInBytes(const Json& value) { return value.Dump().size(); }

    static constexpr std::size_t PerDocumentSizeLimitInBytes = 1'048'576;
};

} // namespace velkit

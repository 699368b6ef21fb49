/*
 * Keeps the registry of persisted variables and moves their values to and from JSON. The first use
 * of `AppLocal<Registry>()` reads the table and builds a `StoredVariable` for each row, which
 * loads its saved value as it is made. Export walks the registry and trims the result; import
 * updates registered variables and writes other values straight to `Database`. The write gate lies
 * beside the variables and is consulted by `StoredVariable::SetValue`.
 */
#include "Velkit/Variables/DBManager.h"

#include "Velkit/Variables/Database.h"
#include "Velkit/Variables/StoredVariable.h"

#include <algorithm>

namespace velkit {
namespace {

NAMED_ENUM(VariableType, Int, Float, Long, Bool, String);

/// One line of the table of variables.
struct VariableRow {
    std::string Key;
    VariableType Type = VariableType::Int;
    DBCollection Collection = DBCollection::Local;
    Json Default;
    RECORD_FIELDS(Key, Type, Collection, Default);

    template <class T> std::shared_ptr<IDBVariable> MakeAs() const {
        return std::make_shared<StoredVariable<T>>(Key, Collection, FromJson<T>(Default));
    }

    std::shared_ptr<IDBVariable> Make() const {
        switch (Type) {
        case VariableType::Int:
            return MakeAs<int32_t>();
        case VariableType::Float:
            return MakeAs<float>();
        case VariableType::Long:
            return MakeAs<int64_t>();
        case VariableType::Bool:
            return MakeAs<bool>();
        case VariableType::String:
            return MakeAs<std::string>();
        }
        throw ArgumentError("unknown variable type");
    }
};

struct Registry {
    Registry() {
        // Areas only group the rows in the table. Keys share one map, so the same key in two areas
        // is an error as well.
        for (const auto& [area, rows] : LoadConfig<OrderedMap<std::string, std::vector<VariableRow>>>("variables")) {
            for (const VariableRow& row : rows) {
                if (!Variables.TryAdd(row.Key, row.Make())) {
                    throw AssetError(fmt::format("config/variables.json lists {} twice", row.Key));
                }
            }
        }
    }

    OrderedMap<std::string, std::shared_ptr<IDBVariable>> Variables;
    bool IsWriteGateOpen = true;
};

} // namespace

std::shared_ptr<IDBVariable> DBManager::Find(std::string_view key) {
    const auto* variable = AppLocal<Registry>().Variables.Find(key);
    return variable ? *variable : nullptr;
}

void DBManager::TrackVariable(std::shared_ptr<IDBVariable> variable, std::string key) {
    // Null is turned away here because `GetJsonData` dereferences every registered variable
    // unchecked.
    if (variable) {
        AppLocal<Registry>().Variables.TryAdd(std::move(key), std::move(variable));
    }
}

bool DBManager::IsWriteGateOpen() {
    return AppLocal<Registry>().IsWriteGateOpen;
}

void DBManager::SetWriteGateOpen(bool isOpen) {
    AppLocal<Registry>().IsWriteGateOpen = isOpen;
}

Json DBManager::GetJsonData(DBCollection collection) {
    Json map = Json::Members{};
    for (const auto& [key, variable] : AppLocal<Registry>().Variables) {
        if (variable->GetCollection() == collection) {
            map[key] = variable->Export();
        }
    }
    RemoveBloatedData(map);
    return map;
}

void DBManager::LoadJsonData(const Json& map) {
    for (const auto& [key, value] : map.AsObject()) {
        try {
            if (const auto variable = Find(key)) {
                // The gate must be open for this to take effect, since `Update` ends in
                // `SetValue`, which drops the value while it is closed.
                variable->Update(value);
            } else {
                SaveUnknownVariable(key, value);
            }
        } catch (const JsonError& error) {
            Log::Error("Error saving data : {}: {}", key, error.what());
        }
    }
}

void DBManager::SaveUnknownVariable(const std::string& key, const Json& value) {
    // The type handed to `Database::Set` picks the stored form. These writes do not ask the gate,
    // and the key stays out of the registry, so `GetJsonData` does not export it.
    if (value.IsInteger()) {
        Database::Set(key, value.AsInt());
    } else if (value.IsFloat()) {
        Database::Set(key, value.AsFloat());
    } else if (value.IsString()) {
        Database::Set(key, value.AsString());
    } else if (value.IsBool()) {
        Database::Set(key, value.AsBool());
    } else {
        Log::Error("[ERR][DBM] Error saving data {}", key);
    }
}

void DBManager::RemoveBloatedData(Json& map) {
    Json::Members& members = map.AsObject();
    // Size is that of the dumped text, measured again after each removal. Values of 900,000,
    // 200,000 and 10 bytes exceed the limit, and dropping the first is enough. An emptied map is
    // far below the limit, so the search always has a member to find.
    while (GetDocumentSizeInBytes(map) > PerDocumentSizeLimitInBytes) {
        const auto largest = std::ranges::max_element(
            members, {}, [](const auto& member) { return GetDocumentSizeInBytes(member.second); });
        // The key is copied because the original is destroyed along with its member.
        members.Remove(std::string(largest->first));
    }
}

} // namespace velkit

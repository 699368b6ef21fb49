/*
 * Ties a variable in memory to its entry in `Database`. Changes made through `SetValue` or
 * `ApplyChange` end in `Assign`, which saves at once; only `SetValue` with a plain value asks the
 * write gate first. Imports go from `Update` to the `Import` overload for the type, and from there
 * through that gated `SetValue`.
 */
#include "Velkit/Variables/StoredVariable.h"

#include "Velkit/Variables/DBManager.h"
#include "Velkit/Variables/Database.h"

#include <cmath>

namespace velkit {
namespace {

// What each type makes of an imported value: nothing when it is of a type that it does not take.

void Import(const Json& value, StoredVariable<int32_t>& variable) {
    // A value of another type sets the variable to what it already holds.
    variable.SetValue(value.IsInteger() ? value.AsInt() : variable.Value);
}

void Import(const Json& value, StoredVariable<bool>& variable) {
    // Integers come first because `Export` writes a bool as 1 or 0; numbers other than 1 mean
    // false.
    if (value.IsInteger()) {
        variable.SetValue(value.AsInt64() == 1);
    } else {
        variable.SetValue(value.IsBool() ? value.AsBool() : variable.Value);
    }
}

void Import(const Json& value, StoredVariable<float>& variable) {
    // A whole number may arrive without decimals, so integers are taken too, but those beyond 32
    // bits are ignored.
    if (value.IsFloat() || (value.IsInteger() && std::in_range<int32_t>(value.AsInt64()))) {
        variable.SetValue(value.AsFloat());
    }
}

void Import(const Json& value, StoredVariable<int64_t>& variable) {
    if (value.IsNumber()) {
        // Only floats are truncated, 12.7 to 12; sending integers through a double would lose
        // digits above 2^53.
        variable.SetValue((value.IsFloat() ? Json(std::trunc(value.AsDouble())) : value).AsInt64());
    }
}

void Import(const Json& value, StoredVariable<std::string>& variable) {
    if (value.IsString()) {
        variable.SetValue(value.AsString());
    }
}

} // namespace

template <class T>
StoredVariable<T>::StoredVariable(std::string key, DBCollection collection, T defaultValue)
    : Variable<T>(std::move(defaultValue)), _key(std::move(key)), _collection(collection) {
    Load();
}

template <class T> void StoredVariable<T>::Update(const Json& value) {
    Import(value, *this);
}

template <class T> Json StoredVariable<T>::Export() const {
    if constexpr (std::is_same_v<T, bool>) {
        return this->Value ? 1 : 0;
    } else {
        return this->Value;
    }
}

template <class T> void StoredVariable<T>::SetValue(T value) {
    // A variable without a key has no saved value to protect, so the gate does not concern it.
    if (_key.empty() || DBManager::IsWriteGateOpen()) {
        Assign(std::move(value));
    }
}

template <class T> void StoredVariable<T>::Assign(T value) {
    this->Value = std::move(value);
    Save();
}

template <class T> void StoredVariable<T>::Load() {
    // This starting value survives when there is no entry or it cannot be read, as `TryGet` then
    // leaves it alone. Asking `HasKey` first limits the error to unreadable entries.
    this->Value = this->ResetToDefaultOnPlay ? this->DefaultValue : T{};
    if (!_key.empty() && Database::HasKey(_key) && !Database::TryGet(_key, this->Value)) {
        Log::Error("The saved value of {} is unreadable and was ignored", _key);
    }
}

template <class T> void StoredVariable<T>::Save() const {
    if (!_key.empty()) {
        Database::Set(_key, this->Value);
    }
}

// The bodies stand in this source file, so a further type needs a line here and in the header,
// plus its own `Import` and `Database` overloads.
template class StoredVariable<int32_t>;
template class StoredVariable<int64_t>;
template class StoredVariable<float>;
template class StoredVariable<bool>;
template class StoredVariable<std::string>;

} // namespace velkit

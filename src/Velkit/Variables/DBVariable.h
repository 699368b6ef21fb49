#pragma once

#include "Velkit/Variables/DBManager.h"
#include "Velkit/Variables/StoredVariable.h"

namespace velkit {

/// A system's hold on one persisted variable: `DBInt _dbCoins{"Coins"};`. The key, collection and default stand in
/// assets/config/variables.json. Everything that names the same key shares one value.
template <class T> class DBVariable {
public:
    /// Without a key it is a value in memory only.
    DBVariable() : _variable(std::make_shared<StoredVariable<T>>("", DBCollection::Local, T{})) {}
    /// Throws `AssetError` when the table has no variable of this key and type.
    explicit DBVariable(std::string_view key) { SetKey(key); }

    const std::string& GetKey() const { return _variable->GetKey(); }
    void SetKey(std::string_view key) {
        auto variable = std::dynamic_pointer_cast<StoredVariable<T>>(DBManager::Find(key));
        if (!variable) {
            throw AssetError(fmt::format("config/variables.json has no variable {} of this type", key));
        }
        _variable = std::move(variable);
    }

    const T& GetValue() const { return _variable->Value; }
    operator const T&() const { return GetValue(); }
    const T& DefaultValue() const { return _variable->DefaultValue; }

    /// Does nothing while a restored state waits for the reload.
    void SetValue(T value) { _variable->SetValue(std::move(value)); }
    void ResetToDefaultValue() { _variable->ResetToDefaultValue(); }

    // These write even then.
    void SetValue(const DBVariable& other) { _variable->SetValue(*other._variable); }
    void ApplyChange(const T& amount) { _variable->ApplyChange(amount); }

    /// Changes only the value in memory.
    void ResetToDefault() { _variable->ResetToDefault(); }
    /// Loads again from the preferences.
    void Refresh() { _variable->Load(); }

private:
    std::shared_ptr<StoredVariable<T>> _variable;
};

using DBInt = DBVariable<int32_t>;
using DBFloat = DBVariable<float>;
using DBLong = DBVariable<int64_t>;
using DBBool = DBVariable<bool>;
using DBString = DBVariable<std::string>;

} // namespace velkit

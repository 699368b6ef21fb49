#pragma once

#include "Velkit/Variables/IDBVariable.h"
#include "Velkit/Variables/Variable.h"

namespace velkit {

/// A variable that is loaded from the preferences, and saved there on every change.
/// There is one for each key; systems reach it through a `DBVariable`.
template <class T> class StoredVariable final : public Variable<T>, public IDBVariable {
public:
    /// With an empty key the store is never touched.
    StoredVariable(std::string key, DBCollection collection, T defaultValue);

    const std::string& GetKey() const { return _key; }
    DBCollection GetCollection() const override { return _collection; }
    void Update(const Json& value) override;
    Json Export() const override;

    using Variable<T>::SetValue;
    /// Does nothing while the write gate is closed. The other ways to change the value do not ask.
    void SetValue(T value) override;

    void Load();
    void Save() const;

private:
    void Assign(T value) override;

    std::string _key;
    DBCollection _collection;
};

extern template class StoredVariable<int32_t>;
extern template class StoredVariable<int64_t>;
extern template class StoredVariable<float>;
extern template class StoredVariable<bool>;
extern template class StoredVariable<std::string>;

} // namespace velkit

#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that iterates in insertion order. Look-ups are linear, and adding a key may move the values.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    /// The value under `key`, or null.
    const Value* Find(const auto& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// The value under `key`; throws when there is none.
    const Value& At(const auto& key) const {
        const Value* value = Find(key);
        if (!value) {
            throw std::out_of_range("the key is not in the map");
        }
        return *value;
    }
    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    /// Adds or replaces; a replaced key keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            _entries.emplace_back(std::move(key), std::move(value));
        }
    }

    /// Adds only a new key, and says whether it did.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) {
            return false;
        }
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const auto& key) {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (entry->first == key) {
                _entries.erase(entry);
                return true;
            }
        }
        return false;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace engine

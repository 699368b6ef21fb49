#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace velkit {

/// A list variable, held in memory only.
template <class T> class Array {
public:
    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(static_cast<size_t>(index)); }

    void Clear() { _list.clear(); }

    /// Appends the item unless the list has it already, and tells whether it did.
    bool Add(const T& item) {
        if (std::find(_list.begin(), _list.end(), item) != _list.end()) {
            return false;
        }
        _list.push_back(item);
        return true;
    }

    /// Duplicates are allowed here.
    void InsertAtIndex(int index, const T& item) {
        if (index < 0 || index > Count()) {
            throw std::out_of_range("Array::InsertAtIndex");
        }
        _list.insert(_list.begin() + index, item);
    }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item) {
        const auto found = std::find(_list.begin(), _list.end(), item);
        if (found == _list.end()) {
            return false;
        }
        _list.erase(found);
        return true;
    }

private:
    std::vector<T> _list;
};

using ArrayInt = Array<int>;

} // namespace velkit

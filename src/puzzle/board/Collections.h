#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <vector>

/// The puzzle's collection helpers. Every random pick draws from the engine, so a seed replays it.
namespace puzzle::collections {

template <class T> std::vector<T> Concat(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

template <class T> void Reverse(std::vector<T>& array) {
    std::reverse(array.begin(), array.end());
}

/// The first element, or a default one when there is none.
template <class Range> auto FirstOrDefault(const Range& source) {
    using Element = std::decay_t<decltype(*std::begin(source))>;
    return std::begin(source) == std::end(source) ? Element{} : *std::begin(source);
}

/// One of the map's keys, or a default one when it is empty.
template <class Map> auto GetRandomKey(const Map& dict) {
    using Key = std::decay_t<decltype(dict.begin()->first)>;
    if (dict.empty()) {
        return Key{};
    }
    return Key{std::next(dict.begin(), engine::Rng().Range(0, static_cast<int>(dict.size())))->first};
}

/// The index of one of the elements that satisfy the predicate, or -1.
template <class T, class Predicate> int GetRandomIndexOfOfType(const std::vector<T>& array, Predicate predicate) {
    std::vector<int> matches;
    for (size_t i = 0; i < array.size(); ++i) {
        if (predicate(array[i])) {
            matches.push_back(static_cast<int>(i));
        }
    }
    return matches.empty() ? -1 : matches[engine::Rng().Range(0, static_cast<int>(matches.size()))];
}

/// The items at `count` different positions, in random order.
template <class T> std::vector<T> GetRandomItems(std::vector<T> list, int count) {
    const int size = static_cast<int>(list.size());
    if (count < 0 || count > size) {
        throw engine::ArgumentError("count");
    }
    for (int index = 0; index < count; ++index) {
        std::swap(list[index], list[engine::Rng().Range(index, size)]);
    }
    list.erase(list.begin() + count, list.end());
    return list;
}

/// Walks a list by index, so that the list may grow or shrink under the loop.
template <class T> class ListIterator {
public:
    struct End {};

    explicit ListIterator(const std::vector<T>& list) : _list(&list) {}

    ListIterator begin() const { return *this; }
    End end() const { return {}; }
    const T& operator*() const { return (*_list)[_index]; }
    void operator++() { ++_index; }
    bool operator!=(End) const { return _index < _list->size(); }

private:
    const std::vector<T>* _list;
    size_t _index = 0;
};

template <class T> ListIterator<T> FastIterator(const std::vector<T>& list) {
    return ListIterator<T>(list);
}

} // namespace puzzle::collections

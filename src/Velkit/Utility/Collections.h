#pragma once

#include "Velkit/Kit.h"
#include "engine/core/OrderedMap.h"

#include <algorithm>
#include <functional>
#include <ranges>

// Each operation walks its sequence once, in order, and gives its result at once.
namespace velkit::Utility {

namespace detail {

template <class Sequence> using Element = std::ranges::range_value_t<Sequence>;
template <class Sequence, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, const Element<Sequence>&>>;
template <class Dictionary> using Mapped = typename Element<Dictionary>::second_type;

/// Only an empty `std::function` or a null pointer can fail this.
template <class Callback> void RequireSet(const Callback& callback) {
    if constexpr (std::is_assignable_v<Callback&, std::nullptr_t>) {
        if (callback == nullptr) {
            throw ArgumentError("Value cannot be null.");
        }
    }
}

template <class Sequence, class Predicate> auto Find(const Sequence& sequence, Predicate& predicate) {
    RequireSet(predicate);
    return std::ranges::find_if(sequence, std::ref(predicate));
}

} // namespace detail

template <class Sequence, class Predicate> bool AnyWithForLoop(const Sequence& sequence, Predicate predicate) {
    return detail::Find(sequence, predicate) != std::ranges::end(sequence);
}

template <class Sequence, class Predicate>
detail::Element<Sequence> FirstWithForLoop(const Sequence& sequence, Predicate predicate) {
    const auto found = detail::Find(sequence, predicate);
    if (found == std::ranges::end(sequence)) {
        throw InvalidOperationError("No matching element found.");
    }
    return *found;
}

template <class Sequence, class Predicate>
detail::Element<Sequence> FirstOrDefaultWithForLoop(const Sequence& sequence, Predicate predicate) {
    const auto found = detail::Find(sequence, predicate);
    return found == std::ranges::end(sequence) ? detail::Element<Sequence>{} : *found;
}

template <class Sequence, class Selector> auto SelectWithForLoop(const Sequence& sequence, Selector selector) {
    detail::RequireSet(selector);
    std::vector<detail::Selected<Sequence, Selector>> results;
    for (const auto& element : sequence) {
        results.push_back(std::invoke(selector, element));
    }
    return results;
}

template <class Sequence> detail::Element<Sequence> ElementAtWithForLoop(const Sequence& sequence, int index) {
    int position = 0;
    for (const auto& element : sequence) {
        if (position++ == index) {
            return element;
        }
    }
    throw std::out_of_range("index");
}

/// A sum of integers wraps around.
template <class Sequence, class Selector> auto SumWithForLoop(const Sequence& sequence, Selector selector) {
    detail::RequireSet(selector);
    using Result = detail::Selected<Sequence, Selector>;
    using Sum = std::conditional_t<std::is_same_v<Result, int>, unsigned, Result>;
    Sum sum = 0;
    for (const auto& element : sequence) {
        sum += static_cast<Sum>(std::invoke(selector, element));
    }
    return static_cast<Result>(sum);
}

template <class Sequence, class Predicate> auto WhereWithForLoop(const Sequence& sequence, Predicate predicate) {
    detail::RequireSet(predicate);
    std::vector<detail::Element<Sequence>> matches;
    std::ranges::copy_if(sequence, std::back_inserter(matches), predicate);
    return matches;
}

template <class Sequence> auto ToListWithForLoop(const Sequence& sequence) {
    return std::vector<detail::Element<Sequence>>(std::ranges::begin(sequence), std::ranges::end(sequence));
}

template <class Dictionary> auto ToValueList(const Dictionary& dict) {
    std::vector<detail::Mapped<Dictionary>> values;
    values.reserve(dict.size());
    for (const auto& entry : dict) {
        values.push_back(entry.second);
    }
    return values;
}

template <class Dictionary> auto DictionaryValuesToArray(const Dictionary& dict) {
    return ToValueList(dict);
}

/// Keys that `source` already has keep their values.
template <class Key, class Value, class Dictionary = OrderedMap<Key, Value>>
void AddDictionaryElementInDictionary(OrderedMap<Key, Value>& source, const Dictionary& collection) {
    for (const auto& [key, value] : collection) {
        source.TryAdd(key, value);
    }
}

/// A default value when the key is absent.
template <class Key, class Value> Value GetValue(const OrderedMap<Key, Value>& data, const auto& key) {
    const Value* value = data.Find(key);
    return value ? *value : Value{};
}

/// In a table whose rows each apply from their `start` on, up to the next row's start, the row that applies to
/// `value`. The last row also covers the values before the first. Throws when the table is empty.
template <class Row, class Start> const Row& BracketRow(const std::vector<Row>& table, Start start, int value) {
    if (table.empty()) {
        throw InvalidOperationError("The table is empty.");
    }
    const Row& last = table.back();
    for (std::size_t i = 0; value < std::invoke(start, last) && i + 1 < table.size(); ++i) {
        if (std::invoke(start, table[i]) <= value && value < std::invoke(start, table[i + 1])) {
            return table[i];
        }
    }
    return last;
}

/// Sorts in place, ascending; equal keys keep their order.
template <class T, class KeySelector> void OrderBy(std::vector<T>& list, KeySelector keySelector) {
    detail::RequireSet(keySelector);
    std::ranges::stable_sort(list, {}, keySelector);
}

} // namespace velkit::Utility

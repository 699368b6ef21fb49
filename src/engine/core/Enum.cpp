/*
 * Rebuilds an enum's names and values from the text of its declaration, then answers lookups by
 * linear search. Where names share a value, the first declared wins.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

// Entries hold views, so the text must outlive the table; `NAMED_ENUM` passes literals.
EnumTable::EnumTable(std::string_view typeName, std::string_view enumerators) : _typeName(typeName) {
    int next = 0;
    for (const std::string_view enumerator : Split(enumerators, ',')) {
        const auto sides = Split(enumerator, '=');
        if (sides.size() > 1) {
            next = ParseNumber<int>(sides[1]).value();
        }
        // Skips the empty piece after a trailing comma. "A, B, C = 1000, D" numbers 0, 1, 1000,
        // 1001.
        if (!Trim(sides[0]).empty()) {
            _entries.push_back({Trim(sides[0]), next++});
        }
    }
}

bool EnumTable::IsDefined(int value) const {
    return std::ranges::find(_entries, value, &Entry::Value) != _entries.end();
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(_entries, value, &Entry::Value);
    return entry == _entries.end() ? std::to_string(value) : std::string(entry->Name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::Name);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->Value);
}

} // namespace engine

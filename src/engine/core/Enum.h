#pragma once

#include <fmt/format.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class that knows its names: `NAMED_ENUM(Views, MainMenu, Shop, Blocker = 1000);`.
/// Use it at namespace scope, with decimal literals for values. `enum class Views;` forward-declares it.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] inline const ::engine::EnumTable& DescribeEnum(Name) {                                            \
        static const ::engine::EnumTable table(#Name, #__VA_ARGS__);                                                   \
        return table;                                                                                                  \
    }                                                                                                                  \
    enum class Name

namespace engine {

/// The names and values of one enum, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        int Value;
    };

    EnumTable(std::string_view typeName, std::string_view enumerators);

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsDefined(int value) const;
    /// The value's name, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view _typeName;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E> std::string NameOf(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E> bool IsDefined(E value) {
    return DescribeEnum(value).IsDefined(static_cast<int>(value));
}

template <NamedEnum E> std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : DescribeEnum(E{}).Entries()) {
        values.push_back(static_cast<E>(entry.Value));
    }
    return values;
}

} // namespace engine

/// Named enums print as their names.
template <engine::NamedEnum E> struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(engine::NameOf(value), context);
    }
};

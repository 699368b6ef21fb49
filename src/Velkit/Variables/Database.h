#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// How each type of variable lies in the preferences: a bool as 1 or 0, a 64-bit integer as scrambled decimal text.
class Database {
public:
    static bool HasKey(std::string_view key);

    // These leave `value` alone, and answer false, when the entry is absent or unreadable.
    static bool TryGet(std::string_view key, int32_t& value);
    static bool TryGet(std::string_view key, int64_t& value);
    static bool TryGet(std::string_view key, float& value);
    static bool TryGet(std::string_view key, bool& value);
    static bool TryGet(std::string_view key, std::string& value);

    static void Set(std::string_view key, int32_t value);
    static void Set(std::string_view key, int64_t value);
    static void Set(std::string_view key, float value);
    static void Set(std::string_view key, bool value);
    static void Set(std::string_view key, const std::string& value);

    /// Scrambles a text with the kit's key, or unscrambles it: doing it twice gives the text back.
    static std::string Encrypt(std::string_view text);
};

} // namespace velkit

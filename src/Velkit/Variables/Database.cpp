/*
 * Translates each variable type to and from the entries that `Preferences()` can hold. Most types
 * map directly, but a 64-bit integer becomes decimal text that passes through `Encrypt` in both
 * directions. The scrambler key comes from the "Database" config, loaded when `Encrypt` first
 * needs it. The readers finish in `Take`, which keeps the caller's value when nothing was found.
 */
#include "Velkit/Variables/Database.h"

#include "Velkit/Variables/Scrambler.h"
#include "engine/storage/Preferences.h"

namespace velkit {
namespace {

struct DatabaseConfig {
    DatabaseConfig() { LoadConfig("Database", *this); }

    /// Changing it makes every saved 64-bit value unreadable.
    int ScramblerKey = 0;
    RECORD_FIELDS(ScramblerKey);
};

template <class Found, class T> bool Take(std::optional<Found> found, T& value) {
    if (found) {
        value = std::move(*found);
    }
    // Moving the content out leaves the optional engaged, so this still tells whether something
    // was found.
    return found.has_value();
}

} // namespace

bool Database::HasKey(std::string_view key) {
    return Preferences().HasKey(key);
}

bool Database::TryGet(std::string_view key, int32_t& value) {
    return Take(Preferences().FindInt(key), value);
}

bool Database::TryGet(std::string_view key, int64_t& value) {
    const std::optional<std::string> text = Preferences().FindString(key);
    // An empty entry reads as 0, whereas text that does not unscramble to a number gives false.
    return text && Take(text->empty() ? 0 : ParseNumber<int64_t>(Encrypt(*text)), value);
}

bool Database::TryGet(std::string_view key, float& value) {
    return Take(Preferences().FindFloat(key), value);
}

bool Database::TryGet(std::string_view key, bool& value) {
    const std::optional<int32_t> number = Preferences().FindInt(key);
    // Any stored number other than 1 reads as false and still counts as found.
    return number && Take(std::optional(*number == 1), value);
}

bool Database::TryGet(std::string_view key, std::string& value) {
    return Take(Preferences().FindString(key), value);
}

void Database::Set(std::string_view key, int32_t value) {
    Preferences().SetInt(key, value);
}

void Database::Set(std::string_view key, int64_t value) {
    Preferences().SetString(key, Encrypt(std::to_string(value)));
}

void Database::Set(std::string_view key, float value) {
    Preferences().SetFloat(key, value);
}

void Database::Set(std::string_view key, bool value) {
    Preferences().SetInt(key, value ? 1 : 0);
}

void Database::Set(std::string_view key, const std::string& value) {
    Preferences().SetString(key, value);
}

std::string Database::Encrypt(std::string_view text) {
    return Utility::Encrypt(text, AppLocal<DatabaseConfig>().ScramblerKey);
}

} // namespace velkit

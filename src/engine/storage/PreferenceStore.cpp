/*
 * Keeps all entries in a map and brings a SQLite file up to date with it on Commit. The
 * constructor fills the map from a file that has content; after that, reads go to the map alone.
 * Setters and deletes change the map and note the key in `_changedKeys`, and Commit has
 * WriteChanges store just those keys, opening the database first if need be. A failed commit
 * leaves the keys noted, so the next one writes their latest values.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// The value column has no declared type, so each entry keeps the one it was written with.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

bool HasContent(const std::filesystem::path& file) {
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(file, absent);
    return !absent && size > 0;
}

/// The reason for the player, who can act on a file that cannot be written or another program that holds it, but
/// not on what the database says of them.
std::string WhyNotOpened(const std::filesystem::path& file, const SqlError& error) {
    for (const char* companion : {"", "-wal", "-shm"}) {
        const std::string part = file.string() + companion;
        // A companion that does not exist is no obstacle, so it is passed over; `errno` then comes
        // from the write check.
        if (access(part.c_str(), F_OK) == 0 && access(part.c_str(), W_OK) != 0) {
            return fmt::format("Cannot write to {}: {}", part, std::strerror(errno));
        }
    }
    if (error.MeansBusy()) {
        return fmt::format("Cannot read {}: another program is using it", file.string());
    }
    return fmt::format("Cannot read {}: {}", file.string(), error.what());
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    // The first commit creates the file, so a new player can start even on a full disk.
    if (!HasContent(_file)) {
        return;
    }
    try {
        Open();
        Load();
    } catch (const SqlError& error) {
        // Load can fail with the database open, and KeepAside renames a closed one. `_entries` is
        // still empty here, since Run returns only after it has read all rows.
        _database.reset();
        if (!error.MeansDamage()) {
            throw std::runtime_error(WhyNotOpened(_file, error));
        }
        SqlDatabase::KeepAside(_file, error);
    }
}

template <class T> const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _entries.contains(key);
}

std::optional<int32_t> PreferenceStore::FindInt(std::string_view key) const {
    const auto* value = Find<int64_t>(key);
    // 3000000000 is above the `int32_t` maximum of 2147483647, so it reads as absent here, while
    // FindLong returns it.
    if (!value || !std::in_range<int32_t>(*value)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> PreferenceStore::FindLong(std::string_view key) const {
    const auto* value = Find<int64_t>(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
    const auto* value = Find<double>(key);
    // Negated so that NaN, which fails the comparison, reads as absent too, as do infinities and a
    // double such as 1e300 that no float can hold.
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    const auto* value = Find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    return FindInt(key).value_or(fallback);
}

int64_t PreferenceStore::GetLong(std::string_view key, int64_t fallback) const {
    return FindLong(key).value_or(fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return FindFloat(key).value_or(fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Set(key, int64_t{value});
}

void PreferenceStore::SetLong(std::string_view key, int64_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, SqlValue value) {
    if (_isSealed) {
        return;
    }
    // A new key starts as `monostate`, which differs from whatever the setters pass, so it is
    // noted as changed. Writing 5 over 5 notes nothing, but 5.0 over the integer 5 does, since the
    // variant also compares types.
    SqlValue& entry = _entries[std::string(key)];
    if (entry != value) {
        entry = std::move(value);
        _changedKeys.emplace(key);
    }
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_entries.erase(std::string(key)) > 0) {
        _changedKeys.emplace(key);
    }
}

void PreferenceStore::DeleteAll() {
    // Noted before the map is cleared, because WriteChanges needs the keys to delete their rows.
    for (const auto& [key, value] : _entries) {
        _changedKeys.insert(key);
    }
    _entries.clear();
}

void PreferenceStore::DeleteAllUntilExit() {
    DeleteAll();
    // Only Set heeds the seal, so Commit can still carry the deletions to the file.
    _isSealed = true;
}

bool PreferenceStore::Commit() {
    if (_changedKeys.empty()) {
        return true;
    }
    try {
        if (!_database) {
            Open();
        }
        _database->Transaction([this] { WriteChanges(); });
    } catch (const SqlError& error) {
        // Logs only the first of several failures in a row; the flag stays up until a transaction
        // succeeds.
        if (!std::exchange(_isFailing, true)) {
            Log::Error("Cannot save to {}: {}. Saving resumes when it can.", _file.string(), error.what());
        }
        return false;
    }
    if (std::exchange(_isFailing, false)) {
        Log::Info("Saving to {} has resumed.", _file.string());
    }
    _changedKeys.clear();
    return true;
}

void PreferenceStore::Open() {
    _database.emplace(_file, Schema, SqlDatabase::Access::Exclusive);
}

void PreferenceStore::Load() {
    for (SqlRow& row : _database->Run("SELECT key, value FROM preferences")) {
        // A key that is not text is skipped. A null or blob value loads as `monostate`: HasKey
        // reports it, but the typed reads find nothing.
        if (auto* key = std::get_if<std::string>(&row[0])) {
            _entries.emplace(std::move(*key), std::move(row[1]));
        }
    }
}

// May run twice in one commit when the disk is full, so it leaves the map and the noted keys as
// they are.
void PreferenceStore::WriteChanges() {
    for (const std::string& key : _changedKeys) {
        const auto entry = _entries.find(key);
        if (entry == _entries.end()) {
            _database->Run("DELETE FROM preferences WHERE key = ?", {key});
        } else {
            _database->Run("REPLACE INTO preferences (key, value) VALUES (?, ?)", {key, entry->second});
        }
    }
}

} // namespace engine

#pragma once

#include "engine/storage/SqlDatabase.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace engine {

/// Integers, floats and texts under text keys. All are held in memory; Commit writes what changed.
/// An entry of another type than the one asked for reads as absent.
class PreferenceStore {
public:
    /// A damaged file is kept aside and the store starts empty. A sound file that cannot be read
    /// throws, because starting fresh would write over the player's progress. An empty path keeps
    /// everything in memory.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::optional<int32_t> FindInt(std::string_view key) const;
    /// Any integer, such as epoch seconds; it reads what `SetInt` wrote too.
    std::optional<int64_t> FindLong(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetLong(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Deletes everything and ignores all later writes, so the next start finds nothing.
    void DeleteAllUntilExit();

    /// Stores all changes in one transaction. If the disk refuses, they wait for the next call.
    bool Commit();
    /// Since the last commit failed, until one succeeds.
    bool IsFailing() const { return _isFailing; }

private:
    template <class T> const T* Find(std::string_view key) const;
    void Set(std::string_view key, SqlValue value);
    void Open();
    void Load();
    void WriteChanges();

    std::filesystem::path _file;
    std::optional<SqlDatabase> _database;
    std::map<std::string, SqlValue, std::less<>> _entries;
    std::set<std::string, std::less<>> _changedKeys;
    bool _isSealed = false;
    bool _isFailing = false;
};

} // namespace engine

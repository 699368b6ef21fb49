#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class SqlError : public std::runtime_error {
public:
    SqlError(const std::string& message, bool meansDamage, bool meansFullDisk = false, bool meansBusy = false)
        : std::runtime_error(message), _meansDamage(meansDamage), _meansFullDisk(meansFullDisk), _meansBusy(meansBusy) {
    }

    /// The file's content is wrong, as opposed to the disk being full, busy or unreadable.
    bool MeansDamage() const { return _meansDamage; }
    /// The disk had no room for what was written.
    bool MeansFullDisk() const { return _meansFullDisk; }
    /// Another connection, most likely another program's, holds the file.
    bool MeansBusy() const { return _meansBusy; }

private:
    bool _meansDamage;
    bool _meansFullDisk;
    bool _meansBusy;
};

/// One SQLite file in write-ahead mode, whose journal is kept to a few hundred kilobytes. Every failure throws
/// SqlError; a write that finds the disk full is tried once more after the journal has been folded into the file
/// and emptied. Statements are literals and values are always bound, so no outside text ever becomes SQL.
class SqlDatabase {
public:
    enum class Access { Shared, Exclusive };

    /// Opens or creates the file and runs `schema` on it. An empty path gives a database in memory.
    SqlDatabase(const std::filesystem::path& file, const char* schema, Access access = Access::Shared);

    /// As the constructor, but a damaged file is kept aside under another name and a fresh one made.
    static SqlDatabase OpenOrReplace(const std::filesystem::path& file, const char* schema,
                                     Access access = Access::Shared);

    /// Renames a closed database to "<name>.damaged", numbered when that is taken.
    static void KeepAside(const std::filesystem::path& file, const SqlError& reason);

    /// Runs one statement, with `values` bound to its "?" marks, and returns its rows.
    std::vector<SqlRow> Run(const char* statement, std::initializer_list<SqlValue> values = {});

    /// Everything `work` writes is stored together, or not at all if anything throws. On a full disk `work` may
    /// run twice, the first run having stored nothing.
    void Transaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::vector<SqlRow> RunOnce(const char* statement, std::initializer_list<SqlValue> values);
    void TransactionOnce(const std::function<void()>& work);
    template <class Work> auto RetryWhenFull(const Work& work);
    bool EmptyJournal();
    void Check(int result) const;
    void CheckIntegrity();

    std::unique_ptr<sqlite3, Closer> _handle;
};

} // namespace engine

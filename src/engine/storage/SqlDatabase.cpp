#include "engine/storage/SqlDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int BusyTimeoutMs = 200;

// SQLite's own defaults let each journal grow to 4 MB before it is folded back, and keep it at that size after, so
// three databases of a few dozen kilobytes would need 12 MB beside them. These keep each to about 256 KB.
constexpr int JournalCheckpointPages = 64;
constexpr int JournalKeptBytes = 256 * 1024;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    default:
        return {};
    }
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.push_back(ReadColumn(statement, column));
    }
    return row;
}

} // namespace

void SqlDatabase::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

SqlDatabase::SqlDatabase(const std::filesystem::path& file, const char* schema, Access access) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    _handle.reset(handle);
    Check(opened);
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    if (access == Access::Exclusive) {
        // This also does without the shared-memory file, which a full disk would refuse.
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    Run(fmt::format("PRAGMA wal_autocheckpoint = {}", JournalCheckpointPages).c_str());
    Run(fmt::format("PRAGMA journal_size_limit = {}", JournalKeptBytes).c_str());
    CheckIntegrity();
    Check(sqlite3_exec(handle, schema, nullptr, nullptr, nullptr));
}

SqlDatabase SqlDatabase::OpenOrReplace(const std::filesystem::path& file, const char* schema, Access access) {
    try {
        return SqlDatabase(file, schema, access);
    } catch (const SqlError& error) {
        if (!error.MeansDamage()) {
            throw;
        }
        KeepAside(file, error);
        return SqlDatabase(file, schema, access);
    }
}

void SqlDatabase::KeepAside(const std::filesystem::path& file, const SqlError& reason) {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside);
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(file.string() + companion, aside + companion, absent);
    }
    Log::Error("{} is damaged ({}). It is kept as {}.", file.string(), reason.what(), aside);
}

template <class Work> auto SqlDatabase::RetryWhenFull(const Work& work) {
    try {
        return work();
    } catch (const SqlError& error) {
        // A journal that grew while the disk filled up is mostly room that the write can have back.
        if (!error.MeansFullDisk() || !EmptyJournal()) {
            throw;
        }
    }
    return work();
}

std::vector<SqlRow> SqlDatabase::Run(const char* statement, std::initializer_list<SqlValue> values) {
    // Within a transaction SQLite may have undone more than this statement, so the transaction retries as a whole.
    if (sqlite3_get_autocommit(_handle.get()) == 0) {
        return RunOnce(statement, values);
    }
    return RetryWhenFull([&] { return RunOnce(statement, values); });
}

std::vector<SqlRow> SqlDatabase::RunOnce(const char* statement, std::initializer_list<SqlValue> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), statement, -1, &prepared, nullptr));
    const Statement finalizer(prepared, &sqlite3_finalize);

    int index = 0;
    for (const SqlValue& value : values) {
        Check(BindValue(prepared, ++index, value));
    }

    std::vector<SqlRow> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(ReadRow(prepared));
    }
    Check(result);
    return rows;
}

void SqlDatabase::Transaction(const std::function<void()>& work) {
    RetryWhenFull([&] { TransactionOnce(work); });
}

void SqlDatabase::TransactionOnce(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // After a full disk SQLite has rolled back by itself, and this one fails harmlessly.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SqlDatabase::EmptyJournal() {
    // Its first column is 1 when something kept it from finishing. Folding the pages in may itself find no room, as
    // when the file must grow, and then the write has failed for good.
    try {
        const std::vector<SqlRow> outcome = RunOnce("PRAGMA wal_checkpoint(TRUNCATE)", {});
        return !outcome.empty() && outcome[0][0] == SqlValue(int64_t{0});
    } catch (const SqlError&) {
        return false;
    }
}

void SqlDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so a plain error means that the tables are not the ones we made.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    const bool busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
    throw SqlError(sqlite3_errmsg(_handle.get()), damaged, result == SQLITE_FULL, busy);
}

void SqlDatabase::CheckIntegrity() {
    const std::vector<SqlRow> findings = Run("PRAGMA quick_check(1)");
    if (findings.empty() || findings[0][0] != SqlValue("ok")) {
        throw SqlError("the integrity check failed", true);
    }
}

} // namespace engine

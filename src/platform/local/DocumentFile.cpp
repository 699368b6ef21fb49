/*
 * Keeps each document as one row of a SQL table, keyed by collection and id, with all its fields
 * in a single JSON text. Reading parses that text back into members. Merging reads the row, lays
 * the new fields over it and writes the whole text again, so it depends on the same reading path.
 */
#include "platform/local/DocumentFile.h"

#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/local/ServiceSettings.h"

namespace platform {
namespace {

constexpr const char* FileName = "documents.db";
constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS documents (collection TEXT NOT NULL, id TEXT NOT NULL, "
                               "fields TEXT NOT NULL, PRIMARY KEY (collection, id))";

std::filesystem::path Location() {
    const Json folder = ServiceSettings::Get("documents", "folder");
    return folder.IsString() ? (std::filesystem::path(folder.AsString()) / FileName).string() : DataFile(FileName);
}

} // namespace

DocumentFile& DocumentFile::Get() {
    return AppLocal<DocumentFile>();
}

DocumentFile::DocumentFile() : _database(SqlDatabase::OpenOrReplace(Location(), Schema)) {}

// Gives nullopt for a missing row, and also for a text that is too long or does not parse.
std::optional<Json> DocumentFile::Read(const DocumentPath& path) {
    const auto rows =
        _database.Run("SELECT fields FROM documents WHERE collection = ? AND id = ?", {path.Collection, path.Id});
    if (rows.empty()) {
        return std::nullopt;
    }
    Json::Members fields;
    const auto* text = std::get_if<std::string>(&rows[0][0]);
    const std::string what = fmt::format("The document {}", path.Collection);
    try {
        Files::CheckSettingsLength(text ? text->size() : 0, what);
    } catch (const Files::TooLongError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
    if (!TryPopulate(fields, text ? *text : "", what)) {
        return std::nullopt;
    }
    return Json(std::move(fields));
}

void DocumentFile::Merge(const std::vector<DocumentWrite>& batch) {
    // The reads happen inside the transaction too, so a second write to the same document in one
    // batch builds on the first.
    _database.Transaction([&] {
        for (const auto& [path, fields] : batch) {
            Json merged = Read(path).value_or(Json::Members{});
            // Only top-level names are merged: {"a":1,"b":2} with {"b":3} becomes {"a":1,"b":3},
            // while a nested object is replaced whole.
            for (const auto& [name, value] : fields.AsObject()) {
                merged[name] = value;
            }
            _database.Run("REPLACE INTO documents (collection, id, fields) VALUES (?, ?, ?)",
                          {path.Collection, path.Id, merged.Dump()});
        }
    });
}

void DocumentFile::Delete(const DocumentPath& path) {
    _database.Run("DELETE FROM documents WHERE collection = ? AND id = ?", {path.Collection, path.Id});
}

} // namespace platform

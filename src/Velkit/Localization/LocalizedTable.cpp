/*
 * Keeps one language's texts as two editable lists and a merged dictionary for lookups. Both are
 * made on first use: Find asks Entries, which calls RebuildDictionary, which reads the file
 * through Tables unless the texts were given to the constructor. A later change to a list shows in
 * lookups only after another RebuildDictionary.
 */
#include "Velkit/Localization/LocalizedTable.h"

namespace velkit {
namespace {

std::string PathOf(Language language) {
    return fmt::format("texts/{}.json", language);
}

LocalizedTextTable ReadSection(const Json& file, std::string_view name, Language language) {
    const Json* section = file.Find(name);
    if (!section) {
        // A section may be left out of the file; an unknown key inside one is an error.
        return {};
    }
    std::vector<LocalizedEntry> entries;
    for (const auto& [keyName, text] : section->AsObject()) {
        const auto key = ParseEnum<LocalizedTextKeys>(keyName);
        if (!key) {
            throw AssetError(fmt::format("{}: there is no text key {}", PathOf(language), keyName));
        }
        entries.push_back({*key, text.AsString()});
    }
    return entries;
}

} // namespace

void LocalizedTextTable::SetEntry(LocalizedTextKeys key, std::string value) {
    const auto entry = std::ranges::find(_entriesList, key, &LocalizedEntry::Key);
    if (entry == _entriesList.end()) {
        _entriesList.push_back({key, std::move(value)});
    } else {
        entry->Text = std::move(value);
    }
}

void LocalizedTextTable::RemoveEntry(LocalizedTextKeys key) {
    std::erase_if(_entriesList, [key](const LocalizedEntry& entry) { return entry.Key == key; });
}

LocalizedTable::LocalizedTable(Language language, LocalizedTextTable mainTexts, LocalizedTextTable gameTexts)
    : _languageName(language), _tables(TextTables{std::move(mainTexts), std::move(gameTexts)}) {}

bool LocalizedTable::IsShipped(Language language) {
    return Assets::Exists(PathOf(language));
}

const LocalizedTable::Lookup& LocalizedTable::Entries() {
    if (!_entriesDict) {
        RebuildDictionary();
    }
    return *_entriesDict;
}

// An empty text counts as missing. If the kit has "Play" for a key and the game has "", the result
// is "Play"; if both are empty the key is left out, and LocalizationSystem can try the default
// language.
void LocalizedTable::RebuildDictionary() {
    Lookup lookup;
    for (const auto& [key, text] : MainTextTable().EntriesList()) {
        if (!text.empty()) {
            // Does not overwrite, so the first of two kit entries with one key wins; among the
            // game's the last does.
            lookup.try_emplace(key, text);
        }
    }
    for (const auto& [key, text] : GameTextTable().EntriesList()) {
        if (!text.empty()) {
            lookup.insert_or_assign(key, text);
        }
    }
    // Replaced only once complete, so a failed read leaves the old dictionary. Pointers that Find
    // returned earlier end here.
    _entriesDict = std::move(lookup);
}

const std::string* LocalizedTable::Find(LocalizedTextKeys key) {
    const auto entry = Entries().find(key);
    return entry == Entries().end() ? nullptr : &entry->second;
}

LocalizedTable::TextTables& LocalizedTable::Tables() {
    if (!_tables) {
        const Json file = Assets::ReadJson(PathOf(_languageName));
        // Set after both sections are read: if either throws, the next call starts over.
        _tables = {ReadSection(file, "MainTextTable", _languageName),
                   ReadSection(file, "GameTextTable", _languageName)};
    }
    return *_tables;
}

} // namespace velkit

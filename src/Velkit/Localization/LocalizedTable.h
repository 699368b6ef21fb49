#pragma once

#include "Velkit/Localization/Language.h"
#include "Velkit/Localization/LocalizedTextKeys.h"

namespace velkit {

struct LocalizedEntry {
    LocalizedTextKeys Key = LocalizedTextKeys::None;
    std::string Text;
};

/// A list of texts in one language.
class LocalizedTextTable {
public:
    LocalizedTextTable(std::vector<LocalizedEntry> entries = {}) : _entriesList(std::move(entries)) {}

    const std::vector<LocalizedEntry>& EntriesList() const { return _entriesList; }
    void SetEntry(LocalizedTextKeys key, std::string value);
    void RemoveEntry(LocalizedTextKeys key);

private:
    std::vector<LocalizedEntry> _entriesList;
};

/// All texts of one language: the kit's, and the game's, which replace them.
class LocalizedTable {
public:
    using Lookup = std::map<LocalizedTextKeys, std::string>;

    /// The table in assets/texts/<Language>.json. The file is read when a text is first needed, since a player
    /// uses two of the twelve at most.
    explicit LocalizedTable(Language language) : _languageName(language) {}
    LocalizedTable(Language language, LocalizedTextTable mainTexts, LocalizedTextTable gameTexts);

    static bool IsShipped(Language language);

    Language LanguageName() const { return _languageName; }
    LocalizedTextTable& MainTextTable() { return Tables().Main; }
    LocalizedTextTable& GameTextTable() { return Tables().Game; }

    const Lookup& Entries();
    void RebuildDictionary();
    /// Null when the table lacks the key.
    const std::string* Find(LocalizedTextKeys key);

private:
    struct TextTables {
        LocalizedTextTable Main;
        LocalizedTextTable Game;
    };

    TextTables& Tables();

    Language _languageName;
    std::optional<TextTables> _tables;
    std::optional<Lookup> _entriesDict;
};

} // namespace velkit

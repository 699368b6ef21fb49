/*
 * Holds the language tables and decides which of them is in use. Initialize loads the saved choice
 * through LoadLanguage, which settles the language, saves it, loads its font, rebuilds its
 * dictionary and then notifies the subscribers. GetText goes through LookUp, which tries the
 * current table, then the default one, then the caller's fallback, and afterwards fills in plural
 * forms and arguments.
 */
#include "Velkit/Localization/LocalizationSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/Plurals.h"
#include "Velkit/Typography/ITypographyManager.h"
#include "engine/text/Fonts.h"

namespace velkit {
namespace {

std::vector<LocalizedTable> ShippedTables() {
    std::vector<LocalizedTable> tables;
    // The tables follow the order of the enum, and the picker's buttons follow the tables.
    for (const Language language : EnumValues<Language>()) {
        // Every other language falls back on English, so its file must be there.
        if (language == Language::English || LocalizedTable::IsShipped(language)) {
            tables.emplace_back(language);
        }
    }
    return tables;
}

} // namespace

LocalizationSystem::LocalizationSystem() : LocalizationSystem(ShippedTables(), Language::English) {}

LocalizationSystem::LocalizationSystem(std::vector<LocalizedTable> tables, Language defaultLanguage)
    : _defaultLanguage(defaultLanguage), _tables(std::move(tables)) {}

void LocalizationSystem::Initialize() {
    // Drops earlier subscribers before loading, so the notification at the end of LoadLanguage
    // does not reach them; whoever wants later changes subscribes after this.
    _stateSubscription.ClearAll();
    // Not `StoredLanguage()`, so that a choice that cannot be shown is logged.
    const auto stored = static_cast<Language>(_dbCurrentLanguage.GetValue());
    LoadLanguage(IsDefined(stored) ? stored : Language::English);
}

// What is shown and what is saved can differ. If Japanese has a table but no font, English is
// shown as the default and Japanese stays saved; if it has no table, English is both shown and
// saved.
void LocalizationSystem::LoadLanguage(Language lang) {
    LocalizedTable* table = FindTable(lang);
    // A choice that only lacks its letters on this machine stays saved, and comes back once they are there.
    Language saved = lang;
    if (!table) {
        Log::Error("[Localization] No table found for language: {}. Falling back.", lang);
        table = FindTable(_defaultLanguage);
        saved = _defaultLanguage;
    } else if (!CanShow(lang)) {
        Log::Error("[Localization] No font has the letters of {}. Falling back.", lang);
        table = FindTable(_defaultLanguage);
    }
    if (!table) {
        Log::Error("[Localization] Default language table missing. System broken.");
        // Leaves the current language, the saved choice and the labels as they were.
        return;
    }
    _currentLanguage = table->LanguageName();
    _dbCurrentLanguage.SetValue(static_cast<int>(saved));
    Systems().TypographyManager().LoadFont(*_currentLanguage);
    table->RebuildDictionary();
    // Last, because subscribers that ask for texts again need the new language and its dictionary
    // in place.
    ApplyLanguage();
}

void LocalizationSystem::ApplyLanguage() {
    _stateSubscription.Notify(&ILocalizationState::ApplyLanguage);
}

std::string LocalizationSystem::GetText(LocalizedTextKeys key, std::string_view fallback, const FormatArgs& args) {
    if (key == LocalizedTextKeys::None) {
        return std::string(fallback);
    }
    // The language comes back with the text because the plural forms must match the language it is
    // written in. A key missing in Russian yields English "{0|star|stars}", whose two forms would
    // fail against the three of Russian.
    auto [text, language] = LookUp(key, fallback);
    try {
        // Without arguments the text is returned as written, with its braces and choices
        // untouched.
        return args.empty() ? text : FormatWith(ChoosePluralForms(text, args, language), args);
    } catch (const FormatError& error) {
        Log::Error("[Loc] Format error for key {}: {}", key, error.what());
        return text;
    }
}

// Tests the letters of the language's own name only, as a sample of its script.
bool LocalizationSystem::CanShow(Language language) {
    return Fonts::Get().CoversAll(LanguageExtension::OwnName(language));
}

Language LocalizationSystem::CurrentLanguage() const {
    return _currentLanguage ? *_currentLanguage : StoredLanguage();
}

Language LocalizationSystem::StoredLanguage() const {
    const auto stored = static_cast<Language>(_dbCurrentLanguage.GetValue());
    // A number that is no language is ruled out before CanShow is asked about it.
    return IsDefined(stored) && CanShow(stored) ? stored : Language::English;
}

LocalizedTable* LocalizationSystem::FindTable(Language language) {
    const auto table = std::ranges::find(_tables, language, &LocalizedTable::LanguageName);
    return table == _tables.end() ? nullptr : &*table;
}

const std::string* LocalizationSystem::FindText(Language language, LocalizedTextKeys key) {
    LocalizedTable* table = FindTable(language);
    return table ? table->Find(key) : nullptr;
}

std::pair<std::string, Language> LocalizationSystem::LookUp(LocalizedTextKeys key, std::string_view fallback) {
    // The text is copied, since FindText points into a dictionary that the next rebuild replaces.
    if (const std::string* text = FindText(CurrentLanguage(), key)) {
        return {*text, CurrentLanguage()};
    }
    Log::Warning("[Loc] Missing in {}: {}", CurrentLanguage(), key);
    if (const std::string* text = FindText(_defaultLanguage, key)) {
        return {*text, _defaultLanguage};
    }
    Log::Warning("[Loc] Missing in default too: {}", key);
    // The caller's fallback counts as written in the default language, so its plural choices need
    // that language's forms.
    return {std::string(fallback), _defaultLanguage};
}

} // namespace velkit

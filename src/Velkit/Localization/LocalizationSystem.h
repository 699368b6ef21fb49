#pragma once

#include "Velkit/Localization/ILocalizationState.h"
#include "Velkit/Localization/LocalizedTable.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Looks texts up in the player's language, and tells the labels when that changes.
class LocalizationSystem : public Object {
public:
    /// With a table for every language that has a file.
    LocalizationSystem();
    LocalizationSystem(std::vector<LocalizedTable> tables, Language defaultLanguage);

    void Initialize();
    void LoadLanguage(Language lang);
    void ApplyLanguage();

    /// From the current language's table, else from the default language's, else `fallback`. A count's noun is
    /// written as a choice of forms, "{0} {0|star|stars}" (see `ChoosePluralForms`).
    std::string GetText(LocalizedTextKeys key, std::string_view fallback = {}, const FormatArgs& args = {});

    /// Whether the faces that could be read have its letters. One that has none is kept out of the picker.
    static bool CanShow(Language language);

    /// Before `Initialize` it is the stored one, so that what shows during loading speaks it too.
    Language CurrentLanguage() const;
    /// In the order of the language buttons.
    std::vector<LocalizedTable>& Tables() { return _tables; }
    velkit::StateSubscription<ILocalizationState>& StateSubscription() { return _stateSubscription; }

private:
    Language StoredLanguage() const;
    LocalizedTable* FindTable(Language language);
    const std::string* FindText(Language language, LocalizedTextKeys key);
    /// The text, and the language it is written in.
    std::pair<std::string, Language> LookUp(LocalizedTextKeys key, std::string_view fallback);

    Language _defaultLanguage;
    DBInt _dbCurrentLanguage{"CurrentLanguage"};
    std::vector<LocalizedTable> _tables;
    std::optional<Language> _currentLanguage;
    velkit::StateSubscription<ILocalizationState> _stateSubscription;
};

} // namespace velkit

/*
 * Builds a button for each table's language that can be shown, and keeps the player's pick in
 * `_currentLanguage`, apart from the language the localization system has loaded. Show starts the
 * pick at the loaded language, and a tap on a language button moves it through
 * UpdateCurrentLanguage. Save then hands the pick to the system.
 */
#include "Velkit/Localization/LanguagePopupView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/LocalizationSystem.h"

namespace velkit {

void LanguagePopupView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    _onLanguageChanged = ModelOr<Action>(model);
    FollowTheme(*this);
    UpdateCurrentLanguage(Systems().LocalizationSystem().CurrentLanguage());
}

void LanguagePopupView::ApplyTheme(ThemeType theme) {
    for (const auto& [language, button] : _languageButtons) {
        button->ApplyTheme(theme);
    }
}

void LanguagePopupView::UpdateCurrentLanguage(Language language) {
    for (const auto& [itsLanguage, button] : _languageButtons) {
        button->SetSelected(itsLanguage == language);
    }
    // Needs the previous pick, so it comes before `_currentLanguage` is overwritten; after that
    // the flag would be false every time.
    _languageButtons.At(language)->FeedbackTween(language != _currentLanguage);
    _currentLanguage = language;

    // Measured against the loaded language, not the previous pick: with English loaded, tapping
    // French and then English turns Save grey again.
    const bool isChange = language != Systems().LocalizationSystem().CurrentLanguage();
    _viewRefs.SaveButton->Glow().SetActive(isChange);
    _viewRefs.SaveButton->SetColor(isChange ? UIColor::Green : UIColor::Grey);
    _viewRefs.SaveButton->Motion().PlayIdleAnimation();
}

void LanguagePopupView::OnSaveButtonClicked() {
    Systems().LocalizationSystem().LoadLanguage(_currentLanguage);
    // Comes after LoadLanguage, so the callback already finds the new language loaded.
    Invoke(_onLanguageChanged);
    Close();
}

void LanguagePopupView::InitializeButtons() {
    OnTap(_viewRefs.SaveButton, [this] { OnSaveButtonClicked(); });
    OnTap(_viewRefs.CloseButton, [this] { OnCloseButtonClicked(); });
    for (const LocalizedTable& table : Systems().LocalizationSystem().Tables()) {
        const Language language = table.LanguageName();
        if (!LocalizationSystem::CanShow(language)) {
            continue;
        }
        LanguageButton& button = _viewRefs.LanguageButtonPrefab(*_viewRefs.ButtonContainer);
        button.Initialize(language, [this, language] { UpdateCurrentLanguage(language); });
        _languageButtons.Set(language, button);
    }
}

} // namespace velkit

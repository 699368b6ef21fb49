#pragma once

#include "Velkit/Localization/LanguageButton.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct LanguagePopupViewRefs : BasePopUpViewRefs {
    Ref<ui::Node> ButtonContainer;
    Ref<BaseButton> SaveButton;
    Template<LanguageButton> LanguageButtonPrefab;
};

/// Lets the player pick a language, which takes effect on Save. Its model, if any, is an `Action` to call then.
class LanguagePopupView : public BasePopUpView<LanguagePopupViewRefs>, public IThemeState {
public:
    void Show(const std::any& model) override;
    void ApplyTheme(ThemeType theme) override;

    void UpdateCurrentLanguage(Language language);
    void OnSaveButtonClicked();
    void OnCloseButtonClicked() { Close(); }

private:
    void InitializeButtons() override;

    Language _currentLanguage = Language::English;
    OrderedMap<Language, Ref<LanguageButton>> _languageButtons;
    Action _onLanguageChanged;
};

} // namespace velkit

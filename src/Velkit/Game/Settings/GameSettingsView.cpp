/*
 * Runs the settings popup: it wires the taps, passes showing and hiding on to the support button,
 * and keeps the language label current. Most taps go straight to another system or open another
 * view. InitializeButtons picks the support button that Show and Hide later use.
 */
#include "Velkit/Game/Settings/GameSettingsView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/device/Device.h"
#include "platform/IAdMediation.h"

namespace velkit {

void GameSettingsView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    ShowSharedSettings(_viewRefs);
    _viewRefs.AttributionIdCopyButton->Initialize();
    if (_supportButton) {
        _supportButton->Show();
    }
}

void GameSettingsView::Hide() {
    BasePopUpView::Hide();
    if (_supportButton) {
        _supportButton->Hide();
    }
}

void GameSettingsView::InitializeButtons() {
    _viewRefs.SupportButtonHandler->Initialize();
    // The handler is initialized before it is asked. With no active button the reference stays
    // null, hence the checks here, in Show and in Hide.
    _supportButton = _viewRefs.SupportButtonHandler->GetActiveSupportButton();
    if (_supportButton) {
        _supportButton->Initialize();
    }

    OnTap(_viewRefs.CloseButton, [this] { Close(); });
    OnTap(_viewRefs.ThemeSelectionButton, OpenThemeSelection);
    OnTap(_viewRefs.PrivacyPolicyButton, [this] { ShowConsentForm(); });
    OnTap(_viewRefs.RestorePurchaseButton, [] { Systems().IAPSystem().RestorePurchases(); });
    OnTap(_viewRefs.DeleteAccountButton, [] { Systems().UISystem().ShowView({Views::DeleteStatePopupView}); });
    OnTap(_viewRefs.LanguageChangeButton, [this] {
        // The language popup gets NameLanguage as its model, so this label can be rewritten while
        // the popup stays open.
        Systems().UISystem().ShowView({Views::LanguagePopupView, Action(Bind(*this, [this] { NameLanguage(); }))});
    });
}

void GameSettingsView::NameLanguage() {
    _viewRefs.LanguageText->SetText(LanguageExtension::OwnName(Systems().LocalizationSystem().CurrentLanguage()));
}

void GameSettingsView::ShowConsentForm() {
    // Nothing waits for the form. A failed result opens the configured privacy page instead.
    platform::Service<platform::IAdMediation>().ShowConsentForm().Then(*this, [](const Future<>& form) {
        if (form.Succeeded()) {
            Log::Info("The CMP alert was shown successfully.");
        } else {
            Device::Get().OpenLink(Systems().GameSettingsSystem().GameSettingsConfigs().PrivacyPolicyURL);
        }
    });
}

} // namespace velkit

/*
 * Adds support, purchase, privacy, account and language controls to the shared settings popup. The
 * view reaches them through its refs and keeps the one support button chosen at set-up.
 */
#pragma once

#include "Velkit/Game/Settings/AttributionIdCopyButton.h"
#include "Velkit/Game/Settings/BaseSettingsPopup.h"
#include "Velkit/Support/SupportButtonHandler.h"

namespace velkit {

struct GameSettingsViewRefs : BaseSettingsPopupRefs {
    Ref<velkit::SupportButtonHandler> SupportButtonHandler;
    Ref<ui::Button> RestorePurchaseButton;
    Ref<ui::Button> PrivacyPolicyButton;
    Ref<ui::Button> DeleteAccountButton;
    Ref<ui::Button> LanguageChangeButton;
    Ref<AdaptiveText> LanguageText;
    Ref<velkit::AttributionIdCopyButton> AttributionIdCopyButton;
};

/// The settings popup of the home screens.
class GameSettingsView : public BasePopUpView<GameSettingsViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void InitializeButtons() override;
    // The label is filled by the same method that the language popup calls back, so both paths
    // give the same text.
    void InitializeTexts() override { NameLanguage(); }
    void NameLanguage();
    void ShowConsentForm();

    /// Null when no support channel is active.
    Ref<SupportButton> _supportButton;
};

} // namespace velkit

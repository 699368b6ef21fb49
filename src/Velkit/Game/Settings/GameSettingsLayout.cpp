#include "Velkit/Game/Settings/GameSettingsView.h"

namespace velkit {
namespace {

void SetLabelSizes(const Node& node, float size) {
    for (Node* child : node.Children()) {
        if (auto* button = dynamic_cast<BaseButton*>(child)) {
            button->Label->SetFontSize(size);
        }
        SetLabelSizes(*child, size);
    }
}

void BuildGameSettings(ui::Node& root, GameSettingsViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::GameSettings_Heading, {.Gap = space::Roomy});
    auto& list = widgets::SettingsPanel(body, refs);
    auto& language = widgets::ChoiceRow(list, "Language", "icons/globe", Key::Language_Heading);
    refs.LanguageChangeButton = language;
    refs.LanguageText = language.Label;

    const Vec2 cell{504, 168};
    auto& actions = ui::Grid(body, {.Columns = 2, .Cell = cell, .Gap = {space::Snug, space::Snug}});
    refs.SupportButtonHandler = SupportButtonHandler::Create(actions, cell);
    refs.PrivacyPolicyButton =
        widgets::Button(actions, "Privacy", Key::GameSettings_PrivacyPolicy, Surface::Inset, {cell, "icons/shield"});
    refs.RestorePurchaseButton =
        widgets::Button(actions, "Restore", Key::GameSettings_RestorePurchase, Surface::Inset, {cell, "icons/replay"});
    refs.DeleteAccountButton =
        widgets::Button(actions, "DeleteData", Key::GameSettings_DeleteAccount, Surface::Inset, {cell, "icons/trash"});
    // The four speak at one size, whichever of them would fit a larger one.
    SetLabelSizes(actions, textsize::Caption);

    // Far enough apart that the id's fingertip of a touch area does not reach into the version line.
    auto& smallPrint = ui::Column(body, {.Gap = space::Wide});
    widgets::VersionLine(smallPrint, refs);
    refs.AttributionIdCopyButton = AttributionIdCopyButton::Create(smallPrint);
}

const ViewTemplate<GameSettingsView> Registration{Views::GameSettings, BuildGameSettings};

} // namespace
} // namespace velkit

#include "Velkit/Profile/Views/ProfilePanelTabButton.h"

#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float TabWidth = 336;

/// A tab lies flat on the screen, so its only turn is about the vertical axis.
void TurnAboutY(Node& node, float degrees) {
    node.SetLocalEuler({0, degrees, 0});
}

} // namespace

ProfilePanelTabButton& ProfilePanelTabButton::Create(Node& parent, std::string_view name, LocalizedTextKeys label) {
    auto& place = ui::Box(parent, std::string(name) + "Place");
    auto& tab = place.Add<ProfilePanelTabButton>();
    const ProfilePanelButtonViewConfig& config = tab._config;
    place.Size(TabWidth, std::max(config.TopButtonPressedHeight, config.TopButtonUnpressedHeight));

    // It rises from the foot of its place, towards the panel below.
    auto& button =
        widgets::Button(place, name, label, Surface::Inset, {.Size = {TabWidth, config.TopButtonUnpressedHeight}});
    button.At(Anchor::Bottom, {0, 0}, Anchor::Bottom);
    tab._button = button;
    tab._textContainer = dynamic_cast<ui::Node&>(*button.Label->Parent());
    tab._topImage = ui::AddImage(button.Face(), config.SelectedTopSprite).Stretch().Named("TopImage").Hidden();
    tab._topImage->SetAsFirstSibling();
    return tab;
}

void ProfilePanelTabButton::SetInteractable(bool interactable) {
    BaseButton& top = *_button;
    top.SetInteractable(interactable);
    top.SetLook(interactable ? SlabLook(Surface::Inset) : SlabLook(_config.SelectedBaseColor));
    if (!interactable) {
        top.Label->ApplyFont(_config.SelectedFontStroke);
    }
    _topImage->SetActive(!interactable && _config.SelectedTopSprite);

    const float height = interactable ? _config.TopButtonUnpressedHeight : _config.TopButtonPressedHeight;
    _press.Kill();
    _press = tween::Resize(_button, {TabWidth, height}, _config.TopButtonPressInTime).Ease(_config.ButtonPressEase);

    TurnAboutY(top, interactable ? _config.UnpressedYRotation : _config.PressedYRotation);
    TurnAboutY(*_textContainer, interactable ? _config.UnpressedTextYRotation : _config.PressedTextYRotation);
}

} // namespace velkit

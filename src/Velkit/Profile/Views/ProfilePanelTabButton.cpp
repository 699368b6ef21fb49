/*
 * Builds a tab of the profile edit screen and draws it as chosen or not. SetInteractable is the
 * way in: it records the state, repaints, and starts the change of height and the turns. PaintLook
 * takes the state from _isChosen rather than an argument, because the theme callback runs it too.
 * The component sits on a fixed outer box and the button moves inside it.
 */
#include "Velkit/Profile/Views/ProfilePanelTabButton.h"

#include "Velkit/Profile/ProfileThemeConfigs.h"
#include "Velkit/Theme/ThemeSystem.h"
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
    // As tall as the taller of the two states, so a tab changing height does not move the row or
    // the panel below.
    place.Size(TabWidth, std::max(config.TopButtonPressedHeight, config.TopButtonUnpressedHeight));

    // It rises from the foot of its place, towards the panel below.
    auto& button =
        widgets::Button(place, name, label, Surface::Inset, {.Size = {TabWidth, config.TopButtonUnpressedHeight}});
    button.At(Anchor::Bottom, {0, 0}, Anchor::Bottom);
    tab._button = button;
    // The cast is to a reference, so it throws std::bad_cast if the label's parent is not a
    // ui::Node.
    tab._textContainer = dynamic_cast<ui::Node&>(*button.Label->Parent());
    tab._topImage = ui::AddImage(button.Face(), config.SelectedTopSprite).Stretch().Named("TopImage").Hidden();
    tab._topImage->SetAsFirstSibling();
    // The tab paints its own shadow: the theme's shared one while chosen, the profile's otherwise.
    button.Body().SetCanApplyTheme(false);
    widgets::Themed(place, [&tab](const ThemeData&) { tab.PaintLook(); });
    return tab;
}

void ProfilePanelTabButton::SetInteractable(bool interactable) {
    BaseButton& top = *_button;
    top.SetInteractable(interactable);
    // Set before PaintLook, which reads it. A tab that cannot be tapped is the chosen one.
    _isChosen = !interactable;
    PaintLook();

    const float height = interactable ? _config.TopButtonUnpressedHeight : _config.TopButtonPressedHeight;
    // Ends the previous resize, so that two do not pull at the height when tabs are switched
    // quickly.
    _press.Kill();
    _press = tween::Resize(_button, {TabWidth, height}, _config.TopButtonPressInTime).Ease(_config.ButtonPressEase);

    // The button and its words turn by separate angles, each with a value for either state.
    TurnAboutY(top, interactable ? _config.UnpressedYRotation : _config.PressedYRotation);
    TurnAboutY(*_textContainer, interactable ? _config.UnpressedTextYRotation : _config.PressedTextYRotation);
}

void ProfilePanelTabButton::PaintLook() {
    BaseButton& top = *_button;
    const ThemeData& theme = CurrentThemeData();
    Slab& body = top.Body();
    if (_isChosen) {
        // The chosen look comes from the button config, apart from the shadow; the other look
        // takes its colours and sprites from ProfileThemeConfigs.
        top.SetLook(_config.SelectedBaseColor);
        body.Shadow().SetTint(theme.MainProperties.ShadowColor);
        top.Label->ApplyFont(_config.SelectedFontStroke);
        _topImage->SetSprite(_config.SelectedTopSprite);
    } else {
        const auto& looks = theme.Get<ProfileThemeConfigs>();
        top.SetLook(Surface::Inset);
        // Comes after SetLook, so that the profile's colours replace those of the general inset
        // surface.
        body.Paint(looks.ProfilePanelTabButtonBaseColor, looks.ProfilePanelTabButtonBaseColor,
                   looks.ProfilePanelButtonsBaseColor);
        body.Shadow().SetTint(looks.ProfilePanelButtonsShadowColor);
        top.Label->ApplyFont(looks.UnselectedFontStroke);
        const Node& place = GetNode();
        const int at = place.SiblingIndex();
        // The position is that of the outer box among its siblings, so the row should hold nothing
        // but tabs. With three of them, 0 and 2 get the curved top and 1 the plain one.
        const bool isAtEnd = at == 0 || at == place.Parent()->ChildCount() - 1;
        _topImage->SetSprite(isAtEnd ? looks.ProfilePanelButtonCurvedTop : looks.ProfilePanelButtonTop);
    }
    // Without a sprite the image is hidden, which is the case for tabs not chosen while the
    // theme's top sprites are left empty.
    _topImage->SetActive(static_cast<bool>(_topImage->GetSprite()));
}

} // namespace velkit

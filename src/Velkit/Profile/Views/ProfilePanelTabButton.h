#pragma once

#include "Velkit/Localization/LocalizedTextKeys.h"
#include "Velkit/Typography/FontStroke.h"
#include "Velkit/UI/UIColor.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// assets/config/ProfilePanelButtonViewConfig.json: how a tab of the profile editor rises when it is chosen.
struct ProfilePanelButtonViewConfig {
    /// The chosen tab's look; an unchosen one wears the theme's.
    UIColor SelectedBaseColor = UIColor::Blue;
    /// Laid over the chosen tab's top when named.
    Sprite SelectedTopSprite;
    FontStroke SelectedFontStroke = FontStroke::DarkBlueStroke;
    float TopButtonPressedHeight = 0;
    float TopButtonUnpressedHeight = 0;
    /// Turns about the vertical axis, in degrees: of the tab's top, and of its words within it.
    float PressedYRotation = 0;
    float PressedTextYRotation = 180;
    float UnpressedYRotation = 180;
    float UnpressedTextYRotation = 0;
    engine::Ease ButtonPressEase = Ease::OutBack;
    float TopButtonPressInTime = 0.2f;

    RECORD_FIELDS(SelectedBaseColor, SelectedTopSprite, SelectedFontStroke, TopButtonPressedHeight,
                  TopButtonUnpressedHeight, PressedYRotation, PressedTextYRotation, UnpressedYRotation,
                  UnpressedTextYRotation, ButtonPressEase, TopButtonPressInTime);
};

/// A tab of the profile editor. The chosen one is pressed: it stands taller, in its own colour, and cannot be tapped.
class ProfilePanelTabButton : public Component {
public:
    /// The button is named `name`; the node that holds it keeps room for it at its tallest.
    static ProfilePanelTabButton& Create(Node& parent, std::string_view name, LocalizedTextKeys label);

    /// An interactable tab is one that is not chosen.
    void SetInteractable(bool interactable);

    BaseButton& Button() const { return *_button; }
    /// Its top, whose height is tweened.
    ui::Node& Top() const { return *_button; }
    ui::Node& TextContainer() const { return *_textContainer; }
    /// The picture over the top: the chosen tab's sprite, or the theme's while unchosen; hidden when none is named.
    ui::Image& TopImage() const { return *_topImage; }

private:
    /// Wears the chosen look, or the current theme's.
    void PaintLook();

    ProfilePanelButtonViewConfig _config = LoadConfig<ProfilePanelButtonViewConfig>("ProfilePanelButtonViewConfig");
    Ref<BaseButton> _button;
    Ref<ui::Node> _textContainer;
    Ref<ui::Image> _topImage;
    Tween _press;
    bool _isChosen = false;
};

} // namespace velkit

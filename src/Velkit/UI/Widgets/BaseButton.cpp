/*
 * Assembles a button from a glow, a slab and an animator, and recolours them together with the
 * registered labels. A look is either a UIColor, which picks a scheme from BaseButtonConfigs, or a
 * theme Surface, which has no scheme of its own. Build must run before the other methods, because
 * SetLook and Restyle dereference the parts it makes.
 */
#include "Velkit/UI/Widgets/BaseButton.h"

#include "Velkit/Theme/WidgetThemeConfigs.h"
#include "Velkit/UI/Widgets/Surfaces.h"
#include "engine/animation/Animator.h"

namespace velkit {

void BaseButton::Build(SlabLook look, const SlabShape& shape) {
    _glow = ui::AddPanel(*this, {.Radius = shape.Radius, .Blur = 40}).Stretch(-16).Named("Glow").Hidden();
    _body = widgets::AddSlab(*this, look, shape).Stretch();
    // Needs the slab to exist, for its body and face. With a lip of 10 the face sinks 8 when
    // pressed and 4 when dead.
    _motion = Add<ButtonPressed>(widgets::AddButtonStates(*this, *_body, Face(), shape.Lip * 0.8f));
    SetLook(look);
}

void BaseButton::SetLook(SlabLook look) {
    // Comes before the labels are restyled, since Restyle reads the look back from the slab.
    _body->SetLook(look);
    const auto* color = std::get_if<UIColor>(&look);
    // A Surface borrows the blue scheme for the glow, while the icon's shadow is made clear.
    const ButtonViewData& scheme = BaseButtonConfigs::Of(color ? *color : UIColor::Blue);
    _glow->SetTint(scheme.GlowColor);
    if (IconShadow) {
        IconShadow->SetTint(color ? scheme.CoinShadowColor : colors::Clear);
    }
    for (const Ref<AdaptiveText>& text : _texts) {
        Restyle(*text);
    }
}

AdaptiveText& BaseButton::AddStyledText(AdaptiveText& text) {
    _texts.emplace_back(text);
    Restyle(text);
    return text;
}

void BaseButton::Restyle(AdaptiveText& text) const {
    // A local copy, because the pointer from get_if points into it and must stay valid below.
    const SlabLook look = _body->Look();
    if (const auto* color = std::get_if<UIColor>(&look)) {
        text.SetTextType(ink::White);
        text.ApplyFont(BaseButtonConfigs::Of(*color).FontStroke);
    } else {
        text.SetTextType(std::get<Surface>(look) == Surface::Locked ? ink::Quiet : ink::Plain);
        text.ApplyFont(FontStroke::None);
    }
}

Animator& widgets::AddButtonStates(Node& button, Node& body, Node& face, float depth) {
    // The pulse ends at the scale it began with, so the loop repeats without a jump: 1, then 1.05
    // at 0.45 seconds, then 1 at 0.9.
    const Keyframes pulse{{0, 1}, {0.45f, 1.05f}, {0.9f, 1}};
    return button.Add<Animator>()
        .Unscaled()
        .AddState("Default", {}, {.Blend = 0.08f})
        .AddState("Idle", {}, {.Blend = 0.08f})
        .AddState("Pressed", Clip().MoveY(face, {{0, -depth}}))
        .AddState("CTA", Clip().Scale(body, pulse).Loop(), {.Blend = 0.08f})
        .AddState("Dead", Clip().MoveY(face, {{0, -depth / 2}}), {.Blend = 0.08f});
}

} // namespace velkit

/*
 * Builds a small button that shows a stored id and copies it on a tap, with a bubble above it as
 * confirmation. Create only makes the parts and links them; the text and the tap handler come with
 * Initialize, which has to be called afterwards.
 */
#include "Velkit/Game/Settings/AttributionIdCopyButton.h"

#include "Velkit/Utility/Utility.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

AttributionIdCopyButton& AttributionIdCopyButton::Create(Node& parent) {
    auto& button = ui::AddButton(parent, "CopyId").Tall(64).AsRow({.Gap = space::Tight});
    auto& copy = button.Add<AttributionIdCopyButton>();
    copy._copyButton = button;
    copy._attributionIdText = widgets::Label(button, "", {.Size = 44, .Ink = ink::Quiet, .Weight = FontType::Regular});
    widgets::Icon(button, "icons/copy", 52, Role::QuietIcon);

    auto& bubble = widgets::AddSlab(button, UIColor::Green, {.Radius = ui::FullyRound, .Lip = 10})
                       .Size(400, 112)
                       .At(Anchor::Top, {0, space::Tight}, Anchor::Bottom);
    widgets::FaceLabel(bubble.Face(), Key::Common_Copied, UIColor::Green, textsize::Caption).Stretch({32, 0});
    copy._copyBubbleCanvasGroup = bubble.Group();
    // Hidden by its alpha until the first copy.
    bubble.Group().SetAlpha(0);
    return copy;
}

void AttributionIdCopyButton::Initialize() {
    _attributionIdText->SetText(_dbAttributionId.GetValue());
    // With no id stored there is nothing to copy, so the whole button disappears.
    GetNode().SetActive(!_dbAttributionId.GetValue().empty());
    _copyButton->OnClick.Subscribe(*this, [this] { Copy(); });
}

void AttributionIdCopyButton::Copy() {
    constexpr float ShownSeconds = 0.5f;
    constexpr float FadeSeconds = 0.5f;
    // The flag stays set for the 0.5 seconds of display and the 0.5 seconds of fading. A tap
    // within that second leaves the running fade alone, so two fades never compete for the alpha,
    // but it still copies the id below.
    if (!std::exchange(_isCopiedTextVisible, true)) {
        _copyBubbleCanvasGroup->SetAlpha(1);
        tween::Fade(*_copyBubbleCanvasGroup, 0, FadeSeconds)
            .Delay(ShownSeconds)
            .Unscaled()
            .Owner(*this)
            .OnComplete([this] { _isCopiedTextVisible = false; });
    }
    Utility::CopyToClipboard(_attributionIdText->PlainText());
}

} // namespace velkit

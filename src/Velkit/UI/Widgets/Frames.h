#pragma once

#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/Style.h"

namespace velkit::widgets {

struct PopupOptions {
    /// Of the heading.
    UIColor Color = UIColor::Blue;
    bool Close = true;
    /// Whether the season's ornaments lie on its top edge.
    bool Seasonal = true;
    float Width = 1200;
    /// Between the things in its body.
    float Gap = 56;
};

/// A dimmed screen and a card with a heading and a close button (named "Close").
/// Returns the card's body: a column, 1040 units wide at the usual width, that makes the card as tall as it needs.
ui::Node& PopupFrame(ui::Node& root, BasePopUpViewRefs& refs, const TextData& heading,
                     const PopupOptions& options = {});

/// What lies behind a full-screen view. All but `Clear` stop touches.
enum class Behind {
    /// What is beneath, dimmed. It is dark in both themes: use `ink::White` on it.
    Dim,
    /// The theme's plain background.
    Page,
    /// The home screens' gradient.
    Sky,
    /// An opaque backdrop for a screen that explains a feature, dark in both themes: use `ink::White` on it.
    Explainer,
    /// Nothing, as for a HUD.
    Clear,
};

/// Returns the content box: the screen's height, and 1440 units wide however wide the window.
ui::Node& FullScreenFrame(ui::Node& root, BaseUIViewRefs& refs, Behind behind = Behind::Dim);

/// The dimming layer on its own. It stops touches.
ui::Panel& Dimmer(Node& parent, float alpha = 0.93f);
/// A popup's heading slab on its own, to head a screen or a section. Returns the label; its parent is the slab.
AdaptiveText& Banner(Node& parent, const TextData& text, UIColor color = UIColor::Blue, Vec2 size = {856, 220});
/// A row along the top of the screen, for counters and corner buttons. Part them with `ui::Spacer`.
ui::Node& TopBar(Node& parent);

} // namespace velkit::widgets

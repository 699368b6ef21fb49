#pragma once

#include "Velkit/UI/BaseUIViewController.h"
#include "engine/ui/Node.h"

namespace velkit {

/// Composes a view's widgets under `root` and fills its references.
template <class View> using ViewLayout = void (*)(ui::Node& root, typename View::RefsType& refs);

/// Makes a view under `parent`, hidden until its `Show`. This is how a view embeds another.
template <class View> View& AddView(Node& parent, std::string name, ViewLayout<View> layout) {
    return Instantiate<View, ui::Node>(parent, std::move(name), [layout](ui::Node& root, View& view) {
        layout(root, view.Refs());
        root.SetActive(false);
    });
}

struct ViewOptions {
    /// `HideAllViews` leaves the view open.
    bool CloseExplicitly = false;
};

namespace ViewTemplates {

void Declare(Views view, ViewOptions options, Template<BaseUIViewController> make);
/// Hands every declared template to the running application, under its view's name.
void RegisterAll();

} // namespace ViewTemplates

/// Registers a view with the UI system. Write one at the foot of the view's layout file:
///
///     const ViewTemplate<ReviveView> Registration{Views::Revive, BuildRevive};
template <class View> struct ViewTemplate {
    ViewTemplate(Views view, ViewLayout<View> layout, ViewOptions options = {}) {
        ViewTemplates::Declare(view, options, [view, layout](Node& parent) -> BaseUIViewController& {
            return AddView<View>(parent, NameOf(view), layout);
        });
    }
};

} // namespace velkit

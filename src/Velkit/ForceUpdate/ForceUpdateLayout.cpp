/*
 * Builds the update popup: a picture and a paragraph in an inset panel, with the update button
 * below and no close button, so updating is the only control offered.
 */
#include "Velkit/ForceUpdate/ForceUpdateView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

void BuildForceUpdate(ui::Node& root, ForceUpdateViewRefs& refs) {
    root.Stretch();
    auto& body = widgets::PopupFrame(root, refs, Key::ForceUpdateView_Heading, {.Close = false});
    auto& panel = widgets::Inset(body);
    widgets::Showcase(panel, "account/update", 440);
    widgets::Paragraph(panel, Key::ForceUpdateView_Description);
    refs.UpdateButton = widgets::Button(body, "Update", Key::Common_Update);
}

} // namespace velkit

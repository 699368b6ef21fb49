#pragma once

#include "Velkit/LiveOps/Buttons/BaseLiveOpsButton.h"

namespace velkit {

namespace widgets {

/// Builds the locked and the unlocked face under `root`, 240 by 280. Both can be tapped by the root's name.
void LiveOpsButton(ui::Node& root, BaseLiveOpsButtonRefs& refs);

} // namespace widgets

/// The template of an event's home button, for its `LiveOpsMainMenuButton`. `decorate` adds the event's own picture.
template <class Button>
Template<BaseLiveOpsButton> LiveOpsButtonTemplate(BaseLiveOpsSystem& event, ButtonDirectionEnums column,
                                                  void (*decorate)(Button&)) {
    return [&event, column, decorate](Node& parent) -> BaseLiveOpsButton& {
        return Instantiate<Button, ui::Node>(parent, NameOf(event.LiveOpsType()), [&](ui::Node& root, Button& button) {
            button.Attach(event, {column});
            widgets::LiveOpsButton(root, button.Refs());
            decorate(button);
        });
    };
}

} // namespace velkit

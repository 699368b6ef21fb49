#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Localization/TextData.h"
#include "engine/ui/Node.h"

namespace velkit {

namespace widgets {

/// A broken heart marked "-1" over a line of text, in a sunken panel.
ui::Node& LostLife(Node& parent, const TextData& text);
/// Room in a popup's body for a panel that slides out of the card to let the quit warnings in.
ui::Node& WarningSlot(Node& body);

} // namespace widgets

} // namespace velkit

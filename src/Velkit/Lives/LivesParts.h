#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Localization/TextData.h"
#include "engine/ui/Node.h"

namespace velkit {

namespace widgets {

/// A broken heart marked "-1" over a line of text, in a sunken panel.
ui::Node& LostLife(Node& parent, const TextData& text);

} // namespace widgets

} // namespace velkit

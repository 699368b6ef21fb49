#pragma once

#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

namespace widgets {

inline constexpr Vec2 SideButtonSize{240, 280};
inline constexpr Vec2 SideButtonPillSize{256, 68};

/// The round face of such a button. It takes its root's name.
BaseButton& SideButtonFace(ui::Node& root, Surface surface);
/// It hangs over the foot of the face, and takes touches for it.
AdaptiveText& SideButtonPill(BaseButton& face, const TextData& text);

} // namespace widgets

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Theme/ThemeTextType.h"
#include "engine/ui/Placement.h"

namespace velkit {

using ui::Anchor;

/// Distances, in canvas units.
namespace space {
inline constexpr float Tight = 16;
inline constexpr float Snug = 32;
inline constexpr float Roomy = 48;
inline constexpr float Wide = 64;
/// Between content and the screen's edge.
inline constexpr float Margin = 64;
} // namespace space

namespace textsize {
inline constexpr float Title = 104;
inline constexpr float Button = 88;
inline constexpr float Body = 68;
inline constexpr float Caption = 52;
} // namespace textsize

/// The text colour roles by what they are for.
namespace ink {
inline constexpr auto Plain = ThemeTextType::Text1;
inline constexpr auto Quiet = ThemeTextType::Text2;
inline constexpr auto White = ThemeTextType::Text3;
inline constexpr auto Accent = ThemeTextType::Text4;
inline constexpr auto Good = ThemeTextType::Text5;
inline constexpr auto Bad = ThemeTextType::Text6;
inline constexpr auto Gold = ThemeTextType::Text7;
inline constexpr auto QuietOnOverlay = ThemeTextType::Text8;
/// The view colours the text itself.
inline constexpr auto Own = ThemeTextType::None;
} // namespace ink

} // namespace velkit

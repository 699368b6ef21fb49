/*
 * Turns colours into text and back, and measures how well two of them contrast.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace engine {
namespace {

// Clamps first, so a channel pushed outside 0 to 1 by arithmetic still prints as two hex digits.
int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255.0f);
}

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color color) {
    return 0.2126f * ToLinear(color.r) + 0.7152f * ToLinear(color.g) + 0.0722f * ToLinear(color.b);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Comparing the end pointer refuses text whose digits stop early, such as "#12345G".
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // With eight digits the low byte is alpha: "#FF000080" gives red 0xFF0000 and alpha 128/255.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, float(digits & 0xFF) / 255);
}

std::string Color::ToString() const {
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
    return ToByte(a) == 255 ? rgb : rgb + fmt::format("{:02X}", ToByte(a));
}

float ContrastRatio(Color first, Color second) {
    // The 0.05 keeps the divisor above zero for black.
    const float a = Luminance(first) + 0.05f;
    const float b = Luminance(second) + 0.05f;
    return std::max(a, b) / std::min(a, b);
}

} // namespace engine

/*
 * Scrambles text by decoding UTF-8 into UTF-16 units, XORing each unit with the key and encoding
 * the result as UTF-8 again. `ToUnits` and `FromUnits` must stay exact inverses, unpaired
 * surrogates included, or a second pass would not restore the text.
 */
#include "Velkit/Variables/Scrambler.h"

#include <bit>

namespace velkit::Utility {
namespace {

// Texts are UTF-8, but a scrambled unit may be half of a surrogate pair; such a half is written like any other
// three-byte character. The engine's text decoding would replace it, and lose the value.

constexpr char32_t FirstPairedCharacter = 0x10000;

bool IsLeadingHalf(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool IsTrailingHalf(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        // The leading one bits give the sequence length: 0 for ASCII, 3 for 0xE2, whose mask 0x0F
        // keeps the 2. The bytes E2 82 AC thus build up 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        for (int more = length - 1; more > 0 && i < text.size(); --more) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        // Characters past 16 bits become two units: 0x1F600 splits into 0xD83D and 0xDE00.
        if (character >= FirstPairedCharacter) {
            units += static_cast<char16_t>(0xD800 + ((character - FirstPairedCharacter) >> 10));
            character = 0xDC00 + (character & 0x3FF);
        }
        units += static_cast<char16_t>(character);
    }
    return units;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr uint8_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead: 0x20AC passes two of the thresholds, so it is written as
    // E2, 82, AC.
    const int more = (character >= 0x80) + (character >= 0x800) + (character >= FirstPairedCharacter);
    text += static_cast<char>(LeadMarks[more] | character >> (6 * more));
    for (int left = more - 1; left >= 0; --left) {
        text += static_cast<char>(0x80 | (character >> (6 * left) & 0x3F));
    }
}

std::string FromUnits(const std::u16string& units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // Only a leading half directly followed by a trailing one is joined, and `++i` consumes
        // the second. Any other half is encoded by itself.
        if (IsLeadingHalf(character) && i + 1 < units.size() && IsTrailingHalf(units[i + 1])) {
            character = FirstPairedCharacter + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        AppendUtf8(text, character);
    }
    return text;
}

} // namespace

std::string Encrypt(std::string_view text, int32_t key) {
    std::u16string units = ToUnits(text);
    for (char16_t& unit : units) {
        // With a key of 5, "12" becomes "47", and the same XOR turns "47" back into "12".
        unit ^= static_cast<char16_t>(key);
    }
    return FromUnits(units);
}

} // namespace velkit::Utility

/*
 * Converts between UTF-8 and 32-bit letters. Decoding takes at least one byte from the front of
 * the view for each letter, malformed or not, so DecodeUtf8 comes to an end on any input. Both
 * directions use the same table of first letters: the decoder to reject overlong forms, the
 * encoder to choose a length.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = U'?';
constexpr char32_t LastLetter = 0x10FFFF;
/// The first letter that needs one, two, three and four bytes.
constexpr char32_t FirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t letter) {
    return letter >= 0xD800 && letter <= 0xDFFF;
}

} // namespace

char32_t TakeUtf8Letter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer letter. A
    // single one marks a continuation byte, which cannot start a letter.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // For E2 82 AC the mask is 0x0F and leaves 2; the next bytes make it 0x82 and then 0x20AC.
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            // The byte that does not fit stays in the text and may start the next letter: E2 41
            // reads as "?" and "A".
            return Replacement;
        }
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter < FirstOfLength[length - 1] || letter > LastLetter || IsSurrogate(letter) ? Replacement : letter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        letters += TakeUtf8Letter(text);
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    constexpr char32_t LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t letter : letters) {
        int following = (letter >= FirstOfLength[1]) + (letter >= FirstOfLength[2]) + (letter >= FirstOfLength[3]);
        // 0x20AC has two following bytes: 0x20AC >> 12 is 2, which makes the lead E2, and then
        // come 82 and AC.
        text += static_cast<char>(LeadMarks[following] | letter >> 6 * following);
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (letter >> 6 * following & 0x3F));
        }
    }
    return text;
}

} // namespace engine

#include "engine/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr char32_t ZeroWidthSpace = 0x200B;
constexpr std::u32string_view NeverFirst = U"!?:;,.%)]»…、。，．・：；！？％）」』】〕〉》ー〜～々"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"([«¿¡（「『【〔〈《";

bool IsIn(std::u32string_view set, char32_t letter) {
    return set.find(letter) != std::u32string_view::npos;
}

bool IsKanji(char32_t letter) {
    return letter >= 0x3400 && letter <= 0x9FFF;
}

/// Kana, kanji and their punctuation. Korean is not among them: it breaks at spaces.
bool IsWrittenWithoutSpaces(char32_t letter) {
    return (letter >= 0x3000 && letter <= 0x30FF) || IsKanji(letter) || (letter >= 0xFF00 && letter <= 0xFF9F);
}

bool IsKatakana(char32_t letter) {
    return letter >= U'ァ' && letter <= U'ー' && letter != U'・';
}

bool IsHiragana(char32_t letter) {
    return letter >= U'ぁ' && letter <= U'ゖ';
}

bool IsDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

} // namespace

bool IsBreakingSpace(char32_t letter) {
    return letter == U' ' || letter == U'\u3000' || letter == ZeroWidthSpace;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after) || IsIn(NeverFirst, after) || IsIn(NeverLast, before)) {
        return false;
    }
    if (IsBreakingSpace(before)) {
        return true;
    }
    // A number keeps its sign and its counter, and a loan word stays whole.
    if (IsDigit(before) || (IsKatakana(before) && IsKatakana(after))) {
        return false;
    }
    // Endings and particles stay with the word they follow.
    if (IsHiragana(after) && (IsKanji(before) || IsKatakana(before))) {
        return false;
    }
    return (before == U'-' && !IsDigit(after)) || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

} // namespace engine

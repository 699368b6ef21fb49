/*
 * Turns a text with size and colour tags into plain letters. Both public functions run the same
 * loop: OpenTags is offered the front of the text and either consumes a tag it understands or
 * leaves the next character to be taken as text. Sizes and colours lie on separate stacks, so the
 * two kinds of tag may overlap without nesting.
 */
#include "engine/text/Markup.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#00FF00"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
};

// In a text of size 23, "46" gives 2 and "150%" gives 1.5. Without a result the tag stays in the
// text; the negated comparison turns away NaN as well.
std::optional<float> ParseScale(std::string_view value, float size) {
    const bool percent = value.ends_with('%');
    value.remove_suffix(percent ? 1 : 0);
    const auto number = ParseNumber<float>(value);
    if (!number || !(*number > 0) || size <= 0) {
        return std::nullopt;
    }
    return std::min(*number / (percent ? 100 : size), 100.0f);
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, code] : ColorNames) {
        value = value == name ? code : value;
    }
    return Color::Parse(value);
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    explicit OpenTags(float size) : _size(size) {}

    // The innermost tag replaces the outer ones and does not multiply with them: 50% inside 200%
    // is 0.5.
    LetterLook Look() const {
        return {_scales.empty() ? 1 : _scales.back(), _tints.empty() ? std::nullopt : std::optional(_tints.back())};
    }

    /// Takes a tag off the front of `text`, if one stands there.
    bool Take(std::string_view& text) {
        const auto close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (close == std::string_view::npos || !Obey(text.substr(1, close - 1))) {
            return false;
        }
        text.remove_prefix(close + 1);
        return true;
    }

private:
    bool Obey(std::string_view tag) {
        if (tag.starts_with("size=")) {
            return Open(_scales, ParseScale(tag.substr(5), _size));
        }
        if (tag.starts_with("color=")) {
            return Open(_tints, ParseColor(tag.substr(6)));
        }
        return (tag == "/size" && Close(_scales)) || (tag == "/color" && Close(_tints));
    }

    template <class T> static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // A closing tag with nothing open is still consumed, so it does not show up in the text.
    template <class T> static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    float _size;
    std::vector<float> _scales;
    std::vector<Color> _tints;
};

} // namespace

MarkedText ParseMarkup(std::string_view text, float size, bool obeyTags) {
    MarkedText marked;
    OpenTags tags(size);
    while (!text.empty()) {
        if (obeyTags && tags.Take(text)) {
            continue;
        }
        const char32_t letter = TakeUtf8Letter(text);
        // Other control characters are dropped together with their look, so the two lists keep the
        // same length.
        if (letter >= U' ' || letter == U'\n' || letter == U'\t') {
            marked.Letters += letter == U'\t' ? U' ' : letter;
            marked.Looks.push_back(tags.Look());
        }
    }
    return marked;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    OpenTags tags(1);
    while (!text.empty()) {
        // Going byte by byte is enough, because '<' cannot occur inside a longer UTF-8 sequence.
        if (!tags.Take(text)) {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace engine

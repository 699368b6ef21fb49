#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr auto NotFound = std::string_view::npos;
constexpr std::size_t MaxPrecision = 99;

/// A number as decimal digits, so that rounding sees 2.675 as it was written.
struct Decimal {
    bool Negative = false;
    std::string Whole;
    std::string Fraction;
};

/// What a style asks for.
struct Picture {
    std::string_view Prefix;
    std::string_view Suffix;
    std::size_t MinWhole = 1;
    std::size_t MinFraction = 0;
    std::size_t MaxFraction = 0;
    bool Grouped = false;
};

std::optional<std::size_t> ParseCount(std::string_view text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return count;
}

template <class Number> Decimal ToDecimal(Number value) {
    char buffer[400];
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
        end = std::to_chars(buffer, std::end(buffer), value).ptr;
    } else {
        end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
    }
    std::string_view digits(buffer, end);
    const bool negative = digits.starts_with('-');
    digits.remove_prefix(negative ? 1 : 0);
    const auto point = digits.find('.');
    return {negative, std::string(digits.substr(0, point)),
            std::string(point == NotFound ? "" : digits.substr(point + 1))};
}

void Round(Decimal& number, std::size_t decimals) {
    const bool up = number.Fraction.size() > decimals && number.Fraction[decimals] >= '5';
    number.Fraction.resize(decimals, '0');
    if (!up) {
        return;
    }
    std::string digits = "0" + number.Whole + number.Fraction;
    auto digit = digits.rbegin();
    for (; *digit == '9'; ++digit) {
        *digit = '0';
    }
    ++*digit;
    number.Whole = digits.substr(0, digits.size() - decimals);
    number.Fraction = digits.substr(digits.size() - decimals);
}

std::optional<Picture> ParseLetterStyle(std::string_view style) {
    const char letter = static_cast<char>(style[0] & ~0x20);
    const std::size_t usual = letter == 'D' ? 1 : 2;
    const auto count = style.size() == 1 ? usual : ParseCount(style.substr(1));
    if (!count || *count > MaxPrecision) {
        return std::nullopt;
    }
    if (letter == 'D') {
        return Picture{.MinWhole = std::max<std::size_t>(*count, 1)};
    }
    if (letter == 'F' || letter == 'N') {
        return Picture{.MinFraction = *count, .MaxFraction = *count, .Grouped = letter == 'N'};
    }
    return std::nullopt;
}

Picture ParseStyle(std::string_view style) {
    if (const auto picture = ParseLetterStyle(style)) {
        return *picture;
    }
    const auto first = style.find_first_of("0#");
    if (first == NotFound) {
        throw FormatError(fmt::format("Unknown number style \"{}\"", style));
    }
    const auto end = style.find_last_of("0#") + 1;
    const auto digits = style.substr(first, end - first);
    const auto point = digits.find('.');
    const auto whole = digits.substr(0, point);
    const auto fraction = point == NotFound ? std::string_view() : digits.substr(point + 1);
    return {.Prefix = style.substr(0, first),
            .Suffix = style.substr(end),
            .MinWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .MinFraction = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
            .MaxFraction = fraction.size(),
            .Grouped = whole.find(',') != NotFound};
}

std::string Print(Decimal number, const Picture& picture) {
    Round(number, picture.MaxFraction);
    auto& [negative, whole, fraction] = number;
    const bool zero = (whole + fraction).find_first_not_of('0') == NotFound;

    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < picture.MinWhole) {
        whole.insert(0, picture.MinWhole - whole.size(), '0');
    }
    for (std::size_t at = whole.size(); picture.Grouped && at > 3; at -= 3) {
        whole.insert(at - 3, ",");
    }
    while (fraction.size() > picture.MinFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", picture.Prefix, whole, fraction.empty() ? "" : ".",
                       fraction, picture.Suffix);
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    const auto colon = placeholder.find(':');
    const auto index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= args.size()) {
        throw FormatError(fmt::format("No argument for {{{}}}", placeholder));
    }
    return args[*index].ToString(colon == NotFound ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatArg::ToString(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                if (style.empty() || !std::isfinite(value)) {
                    return fmt::format("{}", value);
                }
                return Print(ToDecimal(value), ParseStyle(style));
            }
        },
        _value);
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            result += letter;
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            result += pattern[++at];
            continue;
        }
        const auto close = pattern.find('}', at);
        if (letter == '}' || close == NotFound) {
            throw FormatError(fmt::format("Unbalanced brace in \"{}\"", pattern));
        }
        result += FillPlaceholder(pattern.substr(at + 1, close - at - 1), args);
        at = close;
    }
    return result;
}

} // namespace engine

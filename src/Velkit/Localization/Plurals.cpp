/*
 * Resolves the plural choices in a text before its placeholders are formatted. ChoosePluralForms
 * scans for braces and passes each choice to Choose, which reads the count from the arguments,
 * gets its form from PluralFormOf and picks the text at that form's position in PluralForms. With
 * 3 as the argument, "{0} {0|star|stars}" becomes "{0} stars".
 */
#include "Velkit/Localization/Plurals.h"

#include <charconv>

namespace velkit {
namespace {

// The order within these arrays is the order in which texts must list their forms.
constexpr std::array OneOther{PluralForm::One, PluralForm::Other};
constexpr std::array OneFewMany{PluralForm::One, PluralForm::Few, PluralForm::Many};
constexpr std::array OtherOnly{PluralForm::Other};

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12" and "-3" pass, while "", "2.5", "3 " and a value
    // beyond 64 bits do not.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::vector<std::string_view> SplitForms(std::string_view forms) {
    std::vector<std::string_view> split;
    for (std::size_t start = 0;;) {
        const auto bar = forms.find('|', start);
        // An empty form counts too: "star|" gives "star" and "", and an empty text gives one empty
        // form.
        split.push_back(forms.substr(start, bar == forms.npos ? forms.npos : bar - start));
        if (bar == forms.npos) {
            return split;
        }
        start = bar + 1;
    }
}

// Expects a '|' in the choice, which the caller has checked. For "0|star|stars" and the argument
// 3, the index is 0, the form in English is Other, second in its list, and the result is "stars".
// The result is a view into the text.
std::string_view Choose(std::string_view choice, std::span<const FormatArg> args, Language language) {
    const auto bar = choice.find('|');
    const auto index = WholeNumber(choice.substr(0, bar));
    if (!index || *index < 0 || *index >= std::ssize(args)) {
        throw FormatError(fmt::format("No argument for {{{}}}", choice));
    }
    const auto count = WholeNumber(args[static_cast<std::size_t>(*index)].ToString());
    if (!count) {
        throw FormatError(fmt::format("{{{}}} needs a whole number", choice));
    }
    const std::vector<std::string_view> forms = SplitForms(choice.substr(bar + 1));
    const std::span<const PluralForm> known = PluralForms(language);
    if (forms.size() != known.size()) {
        throw FormatError(
            fmt::format("{{{}}} lists {} forms, and {} has {}", choice, forms.size(), language, known.size()));
    }
    // The position is valid because the counts match and PluralFormOf returns a form that
    // PluralForms lists. A language added to one switch must suit the other, or `at` throws
    // std::out_of_range instead of FormatError.
    const auto form = std::ranges::find(known, PluralFormOf(language, *count));
    return forms.at(static_cast<std::size_t>(form - known.begin()));
}

} // namespace

std::span<const PluralForm> PluralForms(Language language) {
    switch (language) {
    case Language::Russian:
        return OneFewMany;
    case Language::Japanese:
    case Language::Korean:
        return OtherOnly;
    default:
        return OneOther;
    }
}

PluralForm PluralFormOf(Language language, std::int64_t count) {
    const std::int64_t units = std::abs(count) % 10;
    // The last two digits, not the tens digit: 111 gives 11.
    const std::int64_t tens = std::abs(count) % 100;
    switch (language) {
    case Language::Russian:
        if (units == 1 && tens != 11) {
            return PluralForm::One;
        }
        // 1 and 21 are One, 2 and 24 are Few; 5, 11, 12 and 20 are Many.
        return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? PluralForm::Few : PluralForm::Many;
    case Language::Japanese:
    case Language::Korean:
        return PluralForm::Other;
    case Language::French:
    case Language::Portuguese:
        // No star and one star alike.
        return count == 0 || count == 1 ? PluralForm::One : PluralForm::Other;
    default:
        return count == 1 ? PluralForm::One : PluralForm::Other;
    }
}

std::string ChoosePluralForms(std::string_view text, std::span<const FormatArg> args, Language language) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto open = text.find('{', at);
        if (open == text.npos) {
            result.append(text.substr(at));
            break;
        }
        if (text.substr(open, 2) == "{{") {
            // An escaped brace keeps both characters, since FormatWith still has to read it.
            result.append(text.substr(at, open + 2 - at));
            at = open + 2;
            continue;
        }
        const auto close = text.find('}', open);
        const std::string_view inside = text.substr(open + 1, close == text.npos ? close : close - open - 1);
        // `npos` is the largest value, so a missing '|' is never the smaller. "0|star|stars" is a
        // choice; "0" and "0:|>5" are placeholders, the last because its bar belongs to the format
        // after the colon.
        const bool isChoice = close != text.npos && inside.find('|') < inside.find(':');
        result.append(text.substr(at, open - at));
        if (isChoice) {
            result.append(Choose(inside, args, language));
        } else {
            // A brace that is never closed takes the rest of the text along unchanged.
            result.append(text.substr(open, close == text.npos ? close : close + 1 - open));
        }
        at = close == text.npos ? text.size() : close + 1;
    }
    return result;
}

} // namespace velkit

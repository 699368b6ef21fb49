#pragma once

#include "Velkit/Localization/Language.h"
#include "engine/core/Format.h"

namespace velkit {

/// The forms a noun takes after a count, as languages tell them apart for whole numbers.
NAMED_ENUM(PluralForm, One, Few, Many, Other);

/// The forms the language tells apart, in the order its texts list them: English writes "{0|star|stars}",
/// Russian "{0|звезда|звезды|звёзд}", Japanese one form or none.
std::span<const PluralForm> PluralForms(Language language);

/// The form a count takes in the language.
PluralForm PluralFormOf(Language language, std::int64_t count);

/// Replaces each choice "{N|form|form...}" of a text with the form that argument N takes in the language; the
/// placeholders are left to `FormatWith`. Throws `FormatError` for a choice with no whole-number argument, or with
/// another number of forms than the language has.
std::string ChoosePluralForms(std::string_view text, std::span<const FormatArg> args, Language language);

} // namespace velkit

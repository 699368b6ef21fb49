#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(Language, English, German, Dutch, Spanish, French, Turkish, Swedish, Italian, Japanese, Korean, Russian,
           Portuguese);

namespace LanguageExtension {

/// "de" for German; "en" for English and for any value that is not a language.
std::string GetTwoLetterISORegionName(Language language);

/// The language's name in itself, as its speakers look for it in a list: "Deutsch" for German.
std::string OwnName(Language language);

} // namespace LanguageExtension

} // namespace velkit

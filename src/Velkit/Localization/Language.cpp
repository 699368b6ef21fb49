/*
 * Looks up a language's code and own name by its enum value, so both arrays must keep the order
 * and length of the Language enum.
 */
#include "Velkit/Localization/Language.h"

namespace velkit {

std::string LanguageExtension::GetTwoLetterISORegionName(Language language) {
    static constexpr std::array Codes{"en", "de", "nl", "es", "fr", "tr", "sv", "it", "ja", "ko", "ru", "pt"};
    // An undefined value takes index 0, which is English.
    return Codes.at(IsDefined(language) ? static_cast<std::size_t>(language) : 0);
}

std::string LanguageExtension::OwnName(Language language) {
    static constexpr std::array Names{"English", "Deutsch",  "Nederlands", "Español", "Français", "Türkçe",
                                      "Svenska", "Italiano", "日本語",     "한국어",  "Русский",  "Português"};
    return Names.at(IsDefined(language) ? static_cast<std::size_t>(language) : 0);
}

} // namespace velkit

/*
 * Shortcuts to the shared localization system's GetText, for callers that need a plain string.
 */
#include "Velkit/Localization/TextData.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/LocalizationSystem.h"

namespace velkit {

std::string BaseTextsData::GetLocalizedString(const TextData& textData) {
    return Systems().LocalizationSystem().GetText(textData.Key, textData.Text);
}

std::string Localized(LocalizedTextKeys key, const FormatArgs& args) {
    // With an empty fallback, a key that no table has gives an empty string.
    return Systems().LocalizationSystem().GetText(key, {}, args);
}

} // namespace velkit

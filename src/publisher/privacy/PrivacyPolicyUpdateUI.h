#pragma once

#include "publisher/privacy/PrivacyPolicyUpdateConfig.h"

namespace publisher {

namespace PrivacyPolicyUpdateUtils {

std::string GetDeviceLanguageCode();
/// The entry for the language, else the English one, else the fallback.
std::string GetLocalizedValue(const LocalizedValues& map, const std::string& langCode, const std::string& fallback);

} // namespace PrivacyPolicyUpdateUtils

/// The notice. It lies over the game, and stays through changes of scene until its node is destroyed.
class PrivacyPolicyUpdateUI : public Component {
public:
    static PrivacyPolicyUpdateUI& Create(const PrivacyPolicyUpdateConfig& config, const std::string& langCode);

    Signal<> OnOkayButtonPressed;
};

} // namespace publisher

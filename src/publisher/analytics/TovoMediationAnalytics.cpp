/*
 * Answers from the mediation service whether it has started, and creates default settings on the
 * first request if none were applied.
 */
#include "publisher/analytics/TovoMediationAnalytics.h"

namespace publisher {

bool TovoMediationAnalytics::IsInitialized() const {
    return platform::Service<platform::IAdMediation>().IsInitialized();
}

std::shared_ptr<ITovoSettingsInfo> TovoMediationAnalytics::GetSettings() {
    if (!_settings) {
        _settings = std::make_shared<AnalyticsSettings>();
    }
    return _settings;
}

} // namespace publisher

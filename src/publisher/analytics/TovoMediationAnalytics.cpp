#include "publisher/analytics/TovoMediationAnalytics.h"

namespace publisher {
namespace {

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;

platform::IAdMediation& Mediation() {
    return platform::Service<platform::IAdMediation>();
}

AdReport LoadFailure(AdType type, const AdError& error) {
    return {type, AdStep::LoadFail, "no_placement", "no_network", std::nullopt, static_cast<int>(error.Code)};
}

} // namespace

TovoMediationAnalytics::TovoMediationAnalytics(std::function<int()> playerLevel)
    : _playerLevel(std::move(playerLevel)) {
    ListenToFullScreenAds(AdFormat::Interstitial, AdType::Interstitial);
    ListenToFullScreenAds(AdFormat::Rewarded, AdType::RV);
    ListenToBanners();
}

bool TovoMediationAnalytics::IsInitialized() const {
    return Mediation().IsInitialized();
}

std::shared_ptr<ITovoSettingsInfo> TovoMediationAnalytics::GetSettings() {
    if (!_settings) {
        _settings = std::make_shared<AnalyticsSettings>();
    }
    return _settings;
}

void TovoMediationAnalytics::InterstitialShow(const std::string& placement) const {
    SendWithLevel({AdType::Interstitial, AdStep::Show, placement});
}

void TovoMediationAnalytics::RewardVideoShow(const std::string& placement) const {
    SendWithLevel({AdType::RV, AdStep::Show, placement});
}

void TovoMediationAnalytics::RewardVideoCollect(const std::string& placement, const Reward& reward) const {
    SendWithLevel({.Type = AdType::RV, .Step = AdStep::RewardReceived, .Placement = placement, .Reward = reward});
}

void TovoMediationAnalytics::ListenToFullScreenAds(AdFormat format, AdType type) {
    const auto report = [this, type](AdStep step) {
        return [this, type, step](const AdInfo& ad) { SendWithLevel({type, step, ad.Placement, ad.Network}); };
    };
    platform::AdEvents& events = Mediation().Events(format);
    events.Loaded.Subscribe(*this, report(AdStep::Loaded));
    events.Clicked.Subscribe(*this, report(AdStep::Clicked));
    events.Hidden.Subscribe(*this, report(AdStep::Hide));
    events.LoadFailed.Subscribe(
        *this, [this, type](const AdInfo&, const AdError& error) { SendWithLevel(LoadFailure(type, error)); });
    events.DisplayFailed.Subscribe(*this, [this, type](const AdInfo& ad, const AdError& error) {
        SendWithLevel({type, AdStep::ShowFail, ad.Placement, ad.Network, std::nullopt, static_cast<int>(error.Code)});
    });
}

void TovoMediationAnalytics::ListenToBanners() {
    platform::AdEvents& events = Mediation().Events(AdFormat::Banner);
    events.Loaded.Subscribe(*this, [](const AdInfo& ad) {
        if (!ad.AdUnit.empty()) {
            TovoAnalytics::Ad({AdType::Banner, AdStep::Loaded, ad.Placement, ad.Network});
        }
    });
    events.LoadFailed.Subscribe(*this, [](const AdInfo& ad, const AdError& error) {
        if (!ad.AdUnit.empty()) {
            TovoAnalytics::Ad(LoadFailure(AdType::Banner, error));
        }
    });
}

void TovoMediationAnalytics::SendWithLevel(AdReport report) const {
    const int level = _playerLevel();
    Json data = Json::Members{{"player_level", level}};
    if (report.Type == AdType::RV) {
        data["level_num"] = level;
        data["mission_name"] = "";
        data["limit"] = "1";
        data["num"] = "1";
    }
    if (!report.ErrorCode) {
        report.Level = level;
    }
    TovoAnalytics::Ad(report, data);
}

} // namespace publisher

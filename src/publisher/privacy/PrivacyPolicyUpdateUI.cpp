/*
 * Builds the privacy notice on the platform's sheet and picks its texts. `Create` resolves the
 * configured texts through `GetLocalizedValue`, with built-in English fallbacks, and wires two
 * buttons: one opens the policy page, the other fires `OnOkayButtonPressed`. It does not close the
 * notice itself; the manager listening to that signal destroys the node.
 */
#include "publisher/privacy/PrivacyPolicyUpdateUI.h"

#include "engine/device/Device.h"
#include "platform/local/SystemSheet.h"

namespace publisher {
namespace {

constexpr const char* ProductName = "Quivarn";
constexpr const char* DefaultDescription =
    "We've updated our Privacy Policy to clarify how we process your personal information and your rights over your "
    "personal information. By continuing to use {APP_NAME}, you acknowledge that you have been notified of these "
    "updates.";

std::string PolicyPage(const std::string& remoteUrl) {
    return IsWebLink(remoteUrl) ? remoteUrl
                                : Assets::ReadJson("config/GameSettingsConfigs.json").At("PrivacyPolicyURL").AsString();
}

} // namespace

std::string PrivacyPolicyUpdateUtils::GetDeviceLanguageCode() {
    const std::string code = ToUpper(Device::Get().Facts().LanguageCode);
    const std::set<std::string> translated{"ZH", "FR", "DE", "JA", "KO", "PT", "RU", "ES"};
    // A device set to "it" gives "IT", which is not in the set, so the result is "EN".
    return translated.contains(code) ? code : "EN";
}

std::string PrivacyPolicyUpdateUtils::GetLocalizedValue(const LocalizedValues& map, const std::string& langCode,
                                                        const std::string& fallback) {
    // Only presence counts: an entry with empty text is returned as it is. Without a map both
    // passes fall through.
    for (const std::string& code : {langCode, std::string("EN")}) {
        if (map && map->Contains(code)) {
            return map->At(code);
        }
    }
    return fallback;
}

PrivacyPolicyUpdateUI& PrivacyPolicyUpdateUI::Create(const PrivacyPolicyUpdateConfig& config,
                                                     const std::string& langCode) {
    namespace sheet = platform::sheet;
    const auto text = [&](const LocalizedValues& map, const char* fallback) {
        return PrivacyPolicyUpdateUtils::GetLocalizedValue(map, langCode, fallback);
    };

    auto& cover = sheet::Cover("PrivacyPolicyUpdateUI");
    auto& notice = cover.Add<PrivacyPolicyUpdateUI>();
    auto& column = sheet::Rise(cover, text(config.Header, "Privacy Policy Update"));
    // The placeholder is filled in after the text is chosen, so a configured text may use it too.
    sheet::Paragraph(column, ReplaceAll(text(config.Details, DefaultDescription), "{APP_NAME}", ProductName));
    // `url` is captured by value, because `config` may be gone when the click comes.
    sheet::QuietButton(column, "ViewPolicy", text(config.ViewPolicyButton, "View Policy"))
        .OnClick.Subscribe(notice, [url = PolicyPage(config.Url)] { Device::Get().OpenLink(url); });
    sheet::Button(column, "Ok", "OK").OnClick.Subscribe(notice, [&notice] { notice.OnOkayButtonPressed.Fire(); });
    return notice;
}

} // namespace publisher

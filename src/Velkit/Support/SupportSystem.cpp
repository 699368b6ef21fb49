/*
 * Builds the support channels that config lists, lets a remote record change the wanted type, then
 * picks one channel and starts it. The order matters: the constructor fills the list,
 * PreInitialize may replace the type, and Initialize looks that type up once. A remote value that
 * arrives later changes the type but not the channel already picked.
 */
#include "Velkit/Support/SupportSystem.h"

#include "Velkit/Support/HelpDeskSupport.h"

namespace velkit {
namespace {

struct SupportConfig {
    velkit::SupportType SupportType = velkit::SupportType::Email;
    std::vector<velkit::SupportType> CustomerSupports;
    std::string EmailAddress;
    HelpDeskConfigs HelpDesk;
    RECORD_FIELDS(SupportType, CustomerSupports, EmailAddress, HelpDesk);
};

} // namespace

SupportSystem::SupportSystem() {
    const auto config = LoadConfig<SupportConfig>("SupportSystem");
    _supportType = config.SupportType;
    for (const SupportType type : config.CustomerSupports) {
        if (type == SupportType::Email) {
            _customerSupports.push_back(std::make_unique<EmailSupport>(config.EmailAddress));
        } else {
            _customerSupports.push_back(std::make_unique<HelpDeskSupport>(config.HelpDesk));
        }
    }
}

void SupportSystem::PreInitialize() {
    _remoteData.Register({.CurrentSupportType = NameOf(_supportType)}, [this](const SupportSystemRemoteData& data) {
        for (const SupportType type : EnumValues<SupportType>()) {
            // A name that matches no type leaves the earlier choice standing.
            if (EqualsIgnoringCase(NameOf(type), data.CurrentSupportType)) {
                _supportType = type;
            }
        }
        Log::Info("Support System PAYLOAD{}", _remoteData.Payload().Dump());
    });
}

void SupportSystem::Initialize() {
    // If config lists a type twice, the first channel wins. Without a match the reference is null
    // and nothing is started.
    const auto channel = std::ranges::find(_customerSupports, _supportType, &velkit::CustomerSupport::Type);
    _customerSupport = channel == _customerSupports.end() ? nullptr : channel->get();
    if (_customerSupport) {
        _customerSupport->Initialize();
    }
}

} // namespace velkit

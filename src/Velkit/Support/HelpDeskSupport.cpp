/*
 * Connects the game to the help desk service: a login routine installs the desk, logs the player
 * in, and only then opens it for use. The flag _isInitialized marks that success and gates both
 * Launch and the requests for the unread count. Answers come back as events, and a changed count
 * is passed on to the subscribers.
 */
#include "Velkit/Support/HelpDeskSupport.h"

#include "Velkit/App/ApplicationController.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/Support/PlayerFacts.h"
#include "platform/IHelpDesk.h"

namespace velkit {
namespace {

platform::IHelpDesk& Desk() {
    return platform::Service<platform::IHelpDesk>();
}

} // namespace

void HelpDeskSupport::Initialize() {
    // A call while the login is running, or after it has succeeded, does nothing, so the desk is
    // not installed twice over.
    if (!_isInitialized && !_loginTask.IsRunning()) {
        Systems().LocalizationSystem().StateSubscription().Subscribe(*this);
        _loginTask = StartRoutine(*this, Login());
    }
}

void HelpDeskSupport::Launch() {
    if (!ValidateConfiguration()) {
        return;
    }
    if (!_isInitialized) {
        Log::Error("HelpDeskSupport is not initialized");
        return;
    }
    // The facts are gathered anew here, since coins, boosters and settings may have changed since
    // the install.
    Desk().ShowFAQs(Json::Members{{"customMetadata", PlayerFacts::Metadata()}, {"cifs", PlayerFacts::IssueFields()}});
}

void HelpDeskSupport::RequestUnreadCount() const {
    // Pausing, resuming and the support button may all ask before the login is through; such
    // requests are dropped.
    if (_isInitialized) {
        Desk().RequestUnreadMessageCount();
    }
}

void HelpDeskSupport::ApplyLanguage() {
    Desk().SetLanguage(PlayerFacts::RegionCode());
}

void HelpDeskSupport::OnApplicationQuit() {
    // The subscriptions end before the logout, so neither system calls back into a desk that is
    // logged out.
    Systems().ApplicationController().StateSubscription().UnSubscribe(*this);
    Systems().LocalizationSystem().StateSubscription().UnSubscribe(*this);
    Desk().Logout();
}

bool HelpDeskSupport::ValidateConfiguration() const {
    const bool isValid = !_configs.AppId().empty() && !_configs.DomainName.empty();
    if (!isValid) {
        Log::Error("HelpDeskSupport requires AppId and DomainName to be set in HelpDeskConfigs");
    }
    return isValid;
}

Routine HelpDeskSupport::Login() {
    // The attribution id serves as the user id below and goes into the issue fields, so it has to
    // be settled first.
    co_await AttributionInit::WaitUntilInitialized();
    if (!ValidateConfiguration()) {
        co_return;
    }
    Desk().Install(_configs.AppId(), _configs.DomainName,
                   Json::Members{{"enableLogging", _configs.IsDevelopmentBuild},
                                 {"enableInAppNotification", true},
                                 {"initiateChatOnLoad", true},
                                 {"cifs", PlayerFacts::IssueFields()},
                                 {"customMetadata", PlayerFacts::Metadata()}});
    // Subscribed before the login starts, so that a refusal or an early event is heard.
    Desk().OnEvent.Subscribe(*this, [this](std::string name, Json data) { OnEvent(name, data); });
    Desk().OnAuthenticationFailed.Subscribe(
        *this, [](std::string reason) { Log::Warning("The help desk refused the player: {}", reason); });
    ApplyLanguage();

    // Without an id there is no one to log in, and the flag stays false.
    if (AttributionInit::AdId().empty()) {
        co_return;
    }
    const Future<bool> login = Desk().Login(
        Json::Members{{"userId", AttributionInit::AdId()}, {"userName", Systems().IProfileSystem().Username()}});
    co_await UntilDone(login);
    // The call can complete and still answer false, so both are checked.
    if (login.Succeeded() && login.Get()) {
        // Set before the count is requested, as RequestUnreadCount returns at once without it.
        _isInitialized = true;
        Systems().ApplicationController().StateSubscription().Subscribe(*this);
        RequestUnreadCount();
    }
}

void HelpDeskSupport::OnEvent(const std::string& name, const Json& data) {
    if (name != "receivedUnreadMessageCount") {
        return;
    }
    // An answer without a count means that nothing is unread.
    const Json* value = data.Find("count");
    // The count may come as a number or as text: 3 and "3" both give 3. Text that does not parse
    // leaves this empty.
    const auto count =
        !value || value->IsNull() ? 0 : ParseNumber<int>(value->IsString() ? value->AsString() : value->Dump());
    if (!count) {
        // A missing or null value has become 0 above, so value is not null here.
        Log::Warning("The help desk's unread count {} is not a whole number", value->Dump());
    } else if (std::exchange(_messageCount, *count) != *count) {
        // The new count is stored first and told only if it differs: 3 after 3 is silent, 0 after
        // 3 is passed on.
        _stateSubscription.Notify(&IHelpDeskState::MessageCountUpdated, *count);
    }
}

} // namespace velkit

/*
 * Declares the help desk channel, its settings and the interface through which it reports unread
 * replies. The channel listens to the application and to the language, and passes changes of the
 * count on to its own subscribers.
 */
#pragma once

#include "Velkit/App/IApplicationState.h"
#include "Velkit/Localization/ILocalizationState.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Support/CustomerSupport.h"

namespace velkit {

struct HelpDeskConfigs {
    // Required together with the app id: if either is empty, neither the login nor Launch goes
    // ahead.
    std::string DomainName;
    std::string AndroidId;
    std::string IosId;
    bool IsDevelopmentBuild = false;

    const std::string& AppId() const { return AndroidId; }
    RECORD_FIELDS(DomainName, AndroidId, IosId, IsDevelopmentBuild);
};

class IHelpDeskState {
public:
    virtual ~IHelpDeskState() = default;
    // Called on a change only, so a new subscriber should read MessageCount for the present value.
    virtual void MessageCountUpdated(int count) = 0;
};

/// The help centre. It logs the player in once a run, under the attribution id.
class HelpDeskSupport final : public CustomerSupport, public IApplicationState, public ILocalizationState {
public:
    explicit HelpDeskSupport(HelpDeskConfigs configs) : _configs(std::move(configs)) {}

    SupportType Type() const override { return SupportType::HelpDesk; }
    void Initialize() override;
    void Launch() override;

    /// The agents' unread replies, as last heard.
    int MessageCount() const { return _messageCount; }
    void RequestUnreadCount() const;
    // The type is written with its namespace because this method's name hides it within the class.
    velkit::StateSubscription<IHelpDeskState>& StateSubscription() { return _stateSubscription; }

    // Runs when the language changes, and once from Login after the install.
    void ApplyLanguage() override;
    // Replies may arrive while the player is away, so the count is asked for on leaving and on
    // coming back.
    void OnApplicationPaused() override { RequestUnreadCount(); }
    void OnApplicationResumed() override { RequestUnreadCount(); }
    void OnApplicationQuit() override;

private:
    bool ValidateConfiguration() const;
    Routine Login();
    void OnEvent(const std::string& name, const Json& data);

    HelpDeskConfigs _configs;
    // Lets Initialize see that a login is still under way.
    RoutineHandle _loginTask;
    // Set once the login has succeeded, and not cleared afterwards.
    bool _isInitialized = false;
    int _messageCount = 0;
    velkit::StateSubscription<IHelpDeskState> _stateSubscription;
};

} // namespace velkit

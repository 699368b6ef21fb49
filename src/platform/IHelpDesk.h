#pragma once

#include "platform/Service.h"

namespace platform {

/// Customer support: a help centre, and agents who may write back.
class IHelpDesk {
public:
    static std::unique_ptr<IHelpDesk> CreateDefault();
    virtual ~IHelpDesk() = default;

    virtual void Install(const std::string& appId, const std::string& domain, const Json& configuration) = 0;
    virtual void SetLanguage(const std::string& code) = 0;
    /// Answers whether the player was let in.
    virtual Future<bool> Login(Json userDetails) = 0;
    virtual void Logout() = 0;
    virtual void ShowFAQs(const Json& sessionConfiguration) = 0;
    /// The answer is the event "receivedUnreadMessageCount", with a "count".
    virtual void RequestUnreadMessageCount() = 0;

    Signal<const std::string&, const Json&> OnEvent;
    /// With the reason.
    Signal<const std::string&> OnAuthenticationFailed;
};

} // namespace platform

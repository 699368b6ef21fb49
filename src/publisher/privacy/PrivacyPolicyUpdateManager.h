#pragma once

#include "publisher/privacy/PrivacyPolicyUpdateUI.h"

namespace publisher {

/// Tells players who were already playing before a new privacy policy began about it, once.
class PrivacyPolicyUpdateManager final : public Object, public ITovoModule {
public:
    Routine Initialize(MainThreadDispatcher dispatcher, TovoCoreData coreData) override;
    Routine TryShowNotice();

    Signal<> OnPrivacyPolicyShown;
    Signal<> OnPrivacyPolicyDismissed;

private:
    bool ShouldShowNotice() const;
    void ShowNotice();
    void HandlePolicyUpdateViewed();

    std::optional<PrivacyPolicyUpdateConfig> _config;
    Ref<PrivacyPolicyUpdateUI> _notice;
};

} // namespace publisher

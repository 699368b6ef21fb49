#pragma once

#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Support/CustomerSupport.h"

namespace velkit {

struct SupportSystemRemoteData : BaseRemoteData {
    std::string CurrentSupportType;
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, CurrentSupportType);
};

/// Chooses the channel through which the player reaches customer support. The choice holds until the next start.
class SupportSystem : public Object, public IPreInitializor {
public:
    SupportSystem();

    void PreInitialize() override;
    void Initialize();
    /// Null when there is no channel of the chosen type.
    velkit::CustomerSupport* CustomerSupport() const { return _customerSupport.Get(); }

private:
    SupportType _supportType = SupportType::Email;
    RemoteTopic<SupportSystemRemoteData> _remoteData{"Support_System"};
    std::vector<std::unique_ptr<velkit::CustomerSupport>> _customerSupports;
    Ref<velkit::CustomerSupport> _customerSupport;
};

} // namespace velkit

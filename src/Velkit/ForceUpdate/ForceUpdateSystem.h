#pragma once

#include "Velkit/ForceUpdate/ForceUpdateConfig.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"

namespace velkit {

class ForceUpdateView;

struct ForceUpdateRemoteData : BaseRemoteData {
    std::string Version;
    RECORD_FIELDS_WITH_BASE(BaseRemoteData, Version);

    void Validate() const;
};

/// Stops a build that is older than the minimum version, with a popup that leads to the store.
class ForceUpdateSystem final : public Object, public IPreInitializor {
public:
    void PreInitialize() override;

    /// True when the build meets the minimum; otherwise it shows the popup.
    bool CheckForForceUpdate();
    void CheckForForceUpdate(std::string_view version);
    /// Compares the parts that both versions have, as numbers. Throws for a part that is not one.
    static bool IsUpdated(std::string_view requiredVersion);
    void SpawnView();

private:
    ForceUpdateConfig _forceUpdateConfig = LoadConfig<ForceUpdateConfig>("ForceUpdate");
    Ref<ForceUpdateView> _forceUpdateView;
    RemoteTopic<ForceUpdateRemoteData> _remoteData{"Build_Version"};
};

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Starts the attribution SDK and keeps its device id, which keys the cloud save and names the player to support.
class AttributionInit {
public:
    static void InitializeAttribution(std::string appToken);
    static void SetAdId(std::string adId);

    /// The SDK has answered. If it failed, `AdId` stays empty until a later try succeeds.
    static bool IsInitialized();
    static const std::string& AdId();
    static Wait WaitUntilInitialized() { return Until(IsInitialized); }
};

} // namespace velkit

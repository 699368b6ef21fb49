#pragma once

#include "platform/Service.h"

namespace platform {

/// Limits on the use of the player's data, and the place whose law asks for them (0 leaves that to the SDK).
struct DataProcessing {
    std::vector<std::string> Options;
    int Country = 0;
    int State = 0;
};

/// The social network's SDK, which is only told that the app was opened, and how it may use the player's data.
class ISocialNetwork {
public:
    static std::unique_ptr<ISocialNetwork> CreateDefault();
    virtual ~ISocialNetwork() = default;

    virtual Future<> Initialize() = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsAppActivated() const = 0;
    virtual void SetDataProcessing(DataProcessing limits) = 0;
    virtual const DataProcessing& GetDataProcessing() const = 0;
};

} // namespace platform

#pragma once

#include "engine/Core.h"

#include <memory>

/// The outside services: one interface each, with an implementation that runs on this device in local/.
namespace platform {

using namespace engine;

/// What a service's future fails with.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Interface> struct ServiceSlot {
    std::unique_ptr<Interface> Instance;
};

/// The running application's service: `platform::Service<IDocumentStore>()`. It is made on first use by the
/// interface's `static std::unique_ptr<Interface> CreateDefault()`, which the back end's own file defines.
template <class Interface> Interface& Service() {
    auto& instance = AppLocal<ServiceSlot<Interface>>().Instance;
    if (!instance) {
        instance = Interface::CreateDefault();
    }
    return *instance;
}

/// Puts another implementation in a service's place. Do it before the game first uses the service.
template <class Interface> void ReplaceService(std::unique_ptr<Interface> service) {
    AppLocal<ServiceSlot<Interface>>().Instance = std::move(service);
}

} // namespace platform

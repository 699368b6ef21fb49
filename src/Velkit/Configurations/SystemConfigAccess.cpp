/*
 * Looks up entries by exact type key and throws, with the type's name, where none was entered.
 */
#include "Velkit/Configurations/SystemConfig.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaLevelSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/MetaSystem.h"

namespace velkit {

void* SystemConfig::Find(std::type_index type) const {
    const auto found = _systems.find(type);
    if (found == _systems.end()) {
        throw InvalidOperationError(fmt::format("The registry holds no {}", type.name()));
    }
    return found->second;
}

ApplicationController& SystemConfig::ApplicationController() const {
    return *_applicationController;
}

IMetaLevelSystem& SystemConfig::MetaLevelSystem() const {
    // Nothing is kept here: the meta system is asked for its home on every call.
    return MetaSystem().Meta();
}

} // namespace velkit

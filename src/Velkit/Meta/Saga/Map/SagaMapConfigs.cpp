/*
 * Fetches the shared configs by name; the name is a lookup key of its own and may differ from the
 * struct's, as "SagaLevelViewConfigs" does.
 */
#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"

#include "Velkit/Configurations/SharedConfig.h"

namespace velkit {

const SagaGatedMetaAnimationConfig& SagaGatedMetaAnimationConfig::Get() {
    return SharedConfig<SagaGatedMetaAnimationConfig>("SagaGatedMetaAnimationConfig");
}

const BaseSagaLevelViewConfigs& BaseSagaLevelViewConfigs::Get() {
    return SharedConfig<BaseSagaLevelViewConfigs>("SagaLevelViewConfigs");
}

} // namespace velkit

/*
 * Names the meta variants from which the configuration picks one.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(MetaSystemType, SagaGated, BasicSaga, WorldMeta, NoMeta, BasicSagaGated);

} // namespace velkit

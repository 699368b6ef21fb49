#pragma once

#include "Velkit/Meta/World/WorldMetaSystem.h"

namespace velkit {

/// Makes the diorama of a world, by its id, with the prices the config gives its objects. An unknown id, a count of
/// prices that does not match the diorama's objects, or a price below 1 is an `AssetError`.
Template<BaseMetaWorld> DioramaTemplate(const MetaWorldConfig& config);

} // namespace velkit

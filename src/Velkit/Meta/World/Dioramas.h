#pragma once

#include "Velkit/Meta/World/WorldMetaSystem.h"

namespace velkit {

/// Makes the diorama of a world, by its id, with the prices the config gives its objects. An unknown id, or a count
/// of prices that does not match the diorama's objects, is an `AssetError`.
Template<BaseMetaWorld> DioramaTemplate(const MetaWorldConfig& world);

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// How far the booster bar rises while a banner shows, in canvas units.
struct BoosterContainerConfig {
    float ContainerOffsetAndroid = 90.0f;
    float ContainerOffsetIOS = 90.0f;
    float ContainerOffsetTabletAndroid = 100.0f;
    float ContainerOffsetTabletIOS = 100.0f;

    float ContainerOffset() const { return ContainerOffsetAndroid; }
    float ContainerOffsetTablet() const { return ContainerOffsetTabletAndroid; }

    RECORD_FIELDS(ContainerOffsetAndroid, ContainerOffsetIOS, ContainerOffsetTabletAndroid, ContainerOffsetTabletIOS);
};

} // namespace velkit

#pragma once

#include "Velkit/Meta/World/MetaWorldData.h"

namespace velkit {

/// Told of by the cells of the world list.
class IMetaScrollViewListener {
public:
    virtual ~IMetaScrollViewListener() = default;

    virtual void OnMetaWorldPressed(int worldIndex) = 0;
    virtual void SetUserProfileIconTransform(Node& transform) = 0;
};

/// One row of the world list.
struct ScrollerData {
    Ref<IMetaScrollViewListener> Listener;
    /// The world's place in the order of play.
    int Index = 0;
    /// The place of the world in progress.
    int CompletedMetas = 0;
    /// How much of the world in progress is built, 0 to 1.
    float MetaProgress = 0;
    bool IsLocked = false;
    bool IsInProgress = false;
    velkit::MetaWorldData MetaWorldData;
};

} // namespace velkit

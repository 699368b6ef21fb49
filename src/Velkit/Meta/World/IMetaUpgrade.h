#pragma once

#include "Velkit/Kit.h"

namespace velkit {

class BaseMetaWorld;
struct MetaWorldTemplate;

/// What the world screens ask of a meta with worlds.
class IMetaUpgrade {
public:
    virtual ~IMetaUpgrade() = default;

    /// The share of the world in progress that is built, 0 to 1.
    virtual float GetMetaProgress() const = 0;
    /// The world on show at home; null before one is made.
    virtual BaseMetaWorld* GetMetaWorld() = 0;
    /// The world at this place in the order of play.
    virtual const MetaWorldTemplate& GetMetaWorldAtIndex(int index) const = 0;
    /// Replaces the world on show with the one in progress.
    virtual void SpawnNextMetaWorld() = 0;
    virtual void SetWorldState(bool state) = 0;
    /// Puts the meta's container back into the home page's panel, and the world on show.
    virtual void ResetTransform(Node& world, bool state) = 0;
};

} // namespace velkit

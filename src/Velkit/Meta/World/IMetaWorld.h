#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// What a world asks of the meta that shows it.
class IMetaWorld {
public:
    virtual ~IMetaWorld() = default;

    /// Currency already paid into the object being bought.
    virtual int GetProgress() const = 0;
    /// The index of the object being bought.
    virtual int GetObjectId() const = 0;
    virtual bool AllWorldsUnlocked() const = 0;
    /// Flies up to three tokens to `targetPos`; nothing for a count of 0 or less.
    virtual void PlayMetaCurrencyAnim(int count, Vec3 targetPos, Action onComplete) = 0;
    virtual void PlayConfettiParticle(Vec3 position) = 0;
    /// The next object has arrived: holding may go on.
    virtual void EnableMetaUpdate() = 0;
};

} // namespace velkit

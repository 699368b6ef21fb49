#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The upgrade screen, as the world meta drives it.
class IMetaUpgradeView {
public:
    virtual ~IMetaUpgradeView() = default;

    /// An object is built: holding pauses until the next one is in.
    virtual void PlayConfetti(Vec3 position) = 0;
    virtual void PlayWorldCompleteParticles() = 0;
    /// The world is built and the next one has been made current.
    virtual void UnlockNextWorld() = 0;
    virtual void SetMetaProgress(float progress) = 0;
    virtual void SetMetaName(const std::string& name) = 0;
    /// Upgrading is over: the screen winds down and closes. The flag means nothing.
    virtual void SetCloseButtonState(bool state) = 0;
    virtual void EnableMetaUpdate() = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"

#include <deque>

namespace velkit {

class BaseMeta;

/// The progression that the home page shows.
class IMetaSystem {
public:
    virtual ~IMetaSystem() = default;

    /// The variant in use.
    virtual BaseMeta& Meta() = 0;
    /// Whether an animation of the meta waits to be played at home.
    virtual bool CanUpdateMeta() const = 0;
    virtual std::deque<Action> MainMenuAnimationsQueue(bool isLevelComplete) = 0;
    virtual void PlayButtonClicked() = 0;
};

} // namespace velkit

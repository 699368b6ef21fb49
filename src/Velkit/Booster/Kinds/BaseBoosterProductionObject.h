#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The animation of one kind of booster. It makes its own parts when it is created.
template <class T> class BaseBoosterProductionObject : public Component {
public:
    using Data = T;

    /// Calls `onComplete` once, when the use is over; the last of the effect may play on after that.
    virtual void PlayBoosterProduction(const T& data, Action onComplete) = 0;
};

} // namespace velkit

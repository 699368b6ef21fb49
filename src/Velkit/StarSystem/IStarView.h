#pragma once

#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// Hears every change of the star total.
class IStarsUpdated {
public:
    virtual ~IStarsUpdated() = default;
    virtual void OnStarsUpdated() = 0;
};

/// A level mode as the star counter at home sees it.
class IStarView {
public:
    virtual ~IStarView() = default;

    virtual int TotalStars() const = 0;
    virtual velkit::StateSubscription<IStarsUpdated>& StateSubscription() = 0;
};

} // namespace velkit

#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Takes a purchase from the tap on its button to its rewards.
class IAPLifeCycle : public Object {
public:
    void Initialize();
};

} // namespace velkit

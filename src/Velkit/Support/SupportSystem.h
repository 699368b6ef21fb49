#pragma once

#include "Velkit/Kit.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

namespace velkit {

/// Chooses the channel through which the player reaches customer support.
class SupportSystem : public Object, public IPreInitializor {
public:
    void PreInitialize() override;
    void Initialize();
};

} // namespace velkit

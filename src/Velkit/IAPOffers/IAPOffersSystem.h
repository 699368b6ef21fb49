#pragma once

#include "Velkit/Kit.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

namespace velkit {

/// The registry of the offers.
class IAPOffersSystem : public Object, public IPreInitializor {
public:
    void PreInitialize() override;
    void Initialize();
};

} // namespace velkit

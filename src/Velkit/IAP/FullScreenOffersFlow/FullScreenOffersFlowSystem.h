#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/IAP/FullScreenOffersFlow/IResourceViewClickListener.h"
#include "Velkit/Kit.h"
#include "Velkit/PopupsQueue/PopupEntry.h"
#include "Velkit/PreInitializor/IPreInitializor.h"

#include <deque>

namespace velkit {

/// Decides when an offer takes the whole screen.
class FullScreenOffersFlowSystem : public Object, public IPreInitializor, public IResourceViewClickListener {
public:
    void PreInitialize() override;
    void Initialize();

    void ResourceViewClicked(const ResourceViewClickSourceData& sourceData) override;
    std::deque<PopupEntry> GetFullScreenOffers(LoadHomeContextType context);
};

} // namespace velkit

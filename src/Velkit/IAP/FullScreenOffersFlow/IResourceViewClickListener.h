#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/RewardType.h"

#include <string>

namespace velkit {

/// A request for more of something that the player lacks.
struct ResourceViewClickSourceData {
    RewardType ResourceType = RewardType::Coin;
    bool IsMainMenu = false;
    /// The name of an IAPOfferTriggerContext, a booster or a power-up.
    std::string IAPOfferTriggerContext{};
    /// May be empty.
    Action OnFlowClose{};
};

/// Answers such a request with an offer or with the shop.
class IResourceViewClickListener {
public:
    virtual ~IResourceViewClickListener() = default;
    virtual void ResourceViewClicked(const ResourceViewClickSourceData& sourceData) = 0;
};

} // namespace velkit

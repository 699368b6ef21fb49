#pragma once

#include <string>

namespace publisher {

/// One item or currency of a rewarded ad's reward, as the rewarded wrapper reports it.
struct CollectedReward {
    CollectedReward(int itemCount, std::string itemName, std::string itemType)
        : ItemCount(itemCount), ItemName(std::move(itemName)), ItemType(std::move(itemType)) {}

    int ItemCount = 0;
    std::string ItemName;
    std::string ItemType;
};

} // namespace publisher

#pragma once

namespace velkit {

/// What the shop screen has on its shelves.
class IMarketSystem {
public:
    virtual ~IMarketSystem() = default;

    // TODO(Market): the packs and the offers.
};

} // namespace velkit

#pragma once

#include "platform/Service.h"

namespace platform {

/// The store's flow for rating the game.
class IStoreReview {
public:
    static std::unique_ptr<IStoreReview> CreateDefault();
    virtual ~IStoreReview() = default;

    /// Gives the token with which the flow can be launched.
    virtual Future<std::string> RequestReviewFlow() = 0;
    /// Finishes when the flow has, whether or not the player rated the game.
    virtual Future<> LaunchReviewFlow(std::string token) = 0;
};

} // namespace platform

#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Kit.h"
#include "Velkit/Rewards/GameReward.h"

#include <string_view>

namespace velkit {

/// What the puzzle and the streak ask of the HUD, which they fetch as Views::GameplayView.
class IGameplayView {
public:
    virtual ~IGameplayView() = default;

    /// Each ends its gesture hint, if that is the one on screen.
    virtual void FirstTap() = 0;
    virtual void FirstPan() = 0;
    virtual void FirstZoom() = 0;

    virtual void WrongMove() = 0;
    virtual void PlayCoinAnimation(const GameReward& gameReward, Vec3 startPos) = 0;
    virtual void ZapUIOverlayGlow() = 0;
    virtual void PlayBoosterAnimation(BoosterType boosterType, std::string_view key) = 0;
    virtual void ResetBoosterAnimation(BoosterType boosterType, std::string_view key) = 0;
    /// The booster's button on the bar, or null.
    virtual Node* GetBoosterUseView(BoosterType boosterType) = 0;
};

} // namespace velkit

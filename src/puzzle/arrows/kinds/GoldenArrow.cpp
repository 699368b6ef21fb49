/*
 * Pays coins when the arrow exits, and keeps a particle trail at its tail during a valid move.
 */
#include "puzzle/arrows/kinds/GoldenArrow.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/render/effects/GoldenArrowCoinAnimation.h"

namespace puzzle {

void GoldenArrow::SetEffects(Node& trailObject, ParticleSystem& trailParticle,
                             GoldenArrowCoinAnimation& coinAnimation) {
    _trailObject = trailObject;
    _trailParticle = trailParticle;
    _coinAnimation = coinAnimation;
}

void GoldenArrow::ArrowExited(int arrowId, ArrowDirection arrowDirection) {
    // The body must still be held after this call, since the coin animation starts from its head.
    BasicArrow::ArrowExited(arrowId, arrowDirection);
    _coinAnimation->PlayCoinAnimation(GetHeadPosition(arrowId));
    // A count of 10 in the record pays 10 coins.
    const GameReward coins(RewardType::Coin, static_cast<float>(_ArrowLevelData.Mechanic.GeneralPurposeCount));
    Systems().RewardSystem().GiveReward(coins, RewardSourceType::game_play_arrow);
}

void GoldenArrow::EnableParticles() {
    _trailParticle->Play();
}

void GoldenArrow::UpdateTrailPosition() {
    // Runs once before the particles start, then after each step of a valid move, so the trail
    // follows the tail.
    _trailObject->SetPosition(OnlyBody().GetTailPosition());
}

} // namespace puzzle

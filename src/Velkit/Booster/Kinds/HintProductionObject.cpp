/*
 * Sends a gold comet from one start point to each target position, and on arrival sets off a burst
 * and calls the hint callback with that arrow's id. The comet nodes stay in a list that grows to
 * the largest number of targets met so far, and later uses take them from it again by index.
 */
#include "Velkit/Booster/Kinds/HintProductionObject.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Particles/BoardEffects.h"
#include "Velkit/Particles/ParticlesUtilitySystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void HintProductionObject::PlayBoosterProduction(const HintApplicationData& data, Action onComplete) {
    const float thickness = ParticlesUtilitySystem::GetAdjustedSize(data.CamOrthoSize, _configs.ParticleThicknessRange,
                                                                    _configs.CameraOrthoRange);
    const auto flights = tween::Sequence(*this).OnComplete(std::move(onComplete));
    std::size_t index = 0;
    for (const auto& target : data.ParticleEndPositionsByArrowId) {
        Node& trail = Trail(index++);
        trail.SetPosition(data.ParticleStartPosition);
        trail.SetLocalScale(thickness);
        trail.SetActive(true);
        Systems().SoundSystem().PlaySoundEffect(SoundType::HintTrail);

        // All flights are inserted at time 0, so they overlap: three targets take MoveTime in
        // total, not three times that.
        flights.Insert(0, tween::Move(trail, target.second, _configs.MoveTime).Ease(_configs.MoveEase));
        // The target, the thickness and the callback are copied, since this runs after
        // PlayBoosterProduction has returned and `data` may be gone.
        flights.InsertCallback(_configs.MoveTime, [&trail, target, thickness, showHint = data.HintCallback] {
            trail.SetActive(false);
            BoardEffects::Burst(target.second, thickness * 2, BoardEffects::Gold);
            Invoke(showHint, target.first);
        });
    }
}

// Indexes must come in order from 0. The list grows by one when the index equals its size; a
// larger jump would make at() throw.
Node& HintProductionObject::Trail(std::size_t index) {
    if (index == _hintParticleObjects.size()) {
        _hintParticleObjects.emplace_back(BoardEffects::AddComet(GetNode(), BoardEffects::Gold).GetNode());
    }
    return *_hintParticleObjects.at(index);
}

} // namespace velkit

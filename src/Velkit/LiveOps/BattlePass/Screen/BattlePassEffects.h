#pragma once

#include "Velkit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

// The small motions and ornaments that the parts of the pass's screen share.
namespace velkit::battlepass {

/// Swells `node` to `scale` and springs it back, in `seconds` of real time.
tween::Sequence Boop(const Object& owner, Node& node, float scale, float seconds);
/// Calls back after `seconds` of game time.
void After(const Object& owner, float seconds, Action callback);

/// A padlock with the triggers "Wobble" and "Unlock". Its node is a `ui::Node`.
Animator& Padlock(Node& parent, float size, Vec2 position);
/// A ring of stars from the middle of `parent`, each time it is played.
ParticleSystem& StarBurst(Node& parent);
/// A shower from the top of `parent`, each time it is played.
ParticleSystem& Confetti(Node& parent);

} // namespace velkit::battlepass

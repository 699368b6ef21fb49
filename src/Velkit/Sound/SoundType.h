/*
 * Lists the keys by which sound effects and music are looked up in the sound tables; None marks a
 * row without a type, such as the empty one FindRow returns.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(SoundType, None, ButtonClick, Move, WrongMove, LevelComplete, LevelFail, CoinsAnimation, Star1LevelComplete,
           Star2LevelComplete, Star3LevelComplete, Wand, CameraZoomOut, Eraser, Hint, EraserIn, HintTrail, WandIn,
           WandParticle, BidirectionalMove, BidirectionalWrongMove, GoldenMove, GoldenWrongMove, BombMove,
           BombWrongMove, BombExplode, TunnelEnter, TunnelHit, LaserGunFireShot, LaserGunAppearing,
           LaserGunDisappearing, ZapMove, ZappedArrow);

NAMED_ENUM(MusicType, None, Gameplay);

} // namespace velkit

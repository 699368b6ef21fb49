#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

/// The reasons for which the board may refuse input.
namespace UIBlockerTag {
inline constexpr std::string_view ArrowWrongMove = "ArrowWrongMove";
inline constexpr std::string_view EraserBooster = "EraserBooster";
inline constexpr std::string_view WandBooster = "WandBooster";
inline constexpr std::string_view HintBooster = "HintBooster";
inline constexpr std::string_view LastArrowExited = "LastArrowExited";
inline constexpr std::string_view SpawningArrows = "SpawningArrows";
inline constexpr std::string_view InitialCameraAnimation = "InitialCameraAnimation";
inline constexpr std::string_view BoosterTutorial = "BoosterTutorial";
inline constexpr std::string_view LevelFailed = "LevelFailed";
inline constexpr std::string_view BombBlast = "BombBlast";
inline constexpr std::string_view RevivedOnBombBlast = "RevivedOnBombBlast";
inline constexpr std::string_view TargetedPanning = "TargetedPanning";
inline constexpr std::string_view StreakCarrier = "StreakCarrier";
} // namespace UIBlockerTag

/// The set of reasons for refusing input. While any is held, an invisible view covers the screen.
namespace UIBlockerHandler {

using Tags = std::set<std::string, std::less<>>;

/// Adding a tag twice is adding it once.
void AddTag(std::string_view tag);
void RemoveTag(std::string_view tag);
bool HasTag(std::string_view tag);
const Tags& Blockers();

/// Drops the tags that the board itself adds; the kit may already have added its own for the next level.
void RemoveBoardTags();
/// Drops every tag that belongs to a level, when the level is left or restarted.
void RemoveLevelTags();

} // namespace UIBlockerHandler

} // namespace puzzle

/*
 * A constant table pairs each booster type with the board's part in it, and a linear search
 * returns the matching entry. Members left out of an entry keep their null or false defaults.
 */
#include "puzzle/play/BoardBoosterKinds.h"

#include "puzzle/arrows/body/Arrow.h"
#include "puzzle/play/BoardBoosters.h"

#include <algorithm>
#include <array>

namespace puzzle {
namespace {

const std::array Kinds{
    BoardBoosterKind{.Type = BoosterType::TimeFreeze, .IsKitsOwn = true},
    BoardBoosterKind{.Type = BoosterType::Hint, .Apply = &BoardBoosters::ApplyHint, .BodyTakes = &Arrow::CanShowHint},
    BoardBoosterKind{.Type = BoosterType::Eraser, .BodyTakes = &Arrow::CanApplyEraser},
    BoardBoosterKind{.Type = BoosterType::Wand, .Apply = &BoardBoosters::ApplyWand, .BodyTakes = &Arrow::CanApplyWand},
    BoardBoosterKind{.Type = BoosterType::GridScale, .Apply = &BoardBoosters::ApplyGridScale},
};

} // namespace

const BoardBoosterKind* FindBoardBoosterKind(BoosterType type) {
    const auto* kind = std::ranges::find(Kinds, type, &BoardBoosterKind::Type);
    // The result points into the constant table, so callers may keep it and must not delete it.
    return kind == Kinds.end() ? nullptr : kind;
}

} // namespace puzzle

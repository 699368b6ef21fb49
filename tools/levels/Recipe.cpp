/*
 * Tallies the special mechanics of a finished level, gives access to each tally by mechanic type,
 * and derives from arrow count and label how many arrows should be free at a time.
 */
#include "levels/Recipe.h"

namespace levels {

MechanicCounts MechanicCounts::Of(const QuivarnLevelData& level) {
    // Every grid object counts as a tunnel. Below, each comparison adds 0 or 1, so an arrow of
    // another type adds nothing.
    MechanicCounts counts{.Tunnels = static_cast<int>(level.GridObjects.size())};
    for (const ArrowLevelData& arrow : level.Arrows) {
        const ArrowMechanicType type = arrow.Mechanic.MechanicType;
        counts.Twins += type == ArrowMechanicType::Twin;
        counts.Goldens += type == ArrowMechanicType::Golden;
        counts.Bidirectionals += type == ArrowMechanicType::Bidirectional;
        counts.Bombs += type == ArrowMechanicType::Bomb;
    }
    return counts;
}

int& MechanicCounts::operator[](MechanicTypes mechanic) {
    switch (mechanic) {
    case MechanicTypes::TwinArrows:
        return Twins;
    case MechanicTypes::GoldenArrow:
        return Goldens;
    case MechanicTypes::BidirectionalArrow:
        return Bidirectionals;
    case MechanicTypes::BombArrow:
        return Bombs;
    case MechanicTypes::Tunnel:
        return Tunnels;
    default:
        throw ArgumentError(fmt::format("{} is no mechanic of this puzzle", mechanic));
    }
}

// The label's value, 0 to 2, picks the divisor: 52 arrows at value 0 give 2 + 52 / 26 = 4.
float ChoicesFor(int arrows, LevelDifficultyType difficulty) {
    constexpr float ArrowsPerChoice[] = {26, 48, 72};
    return 2 + static_cast<float>(arrows) / ArrowsPerChoice[static_cast<int>(difficulty)];
}

} // namespace levels

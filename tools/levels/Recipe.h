#pragma once

#include "Velkit/Level/LevelCatalogue.h"
#include "levels/Shape.h"

namespace levels {

/// How many of each special thing a level has.
struct MechanicCounts {
    int Twins = 0;
    int Goldens = 0;
    int Bidirectionals = 0;
    int Bombs = 0;
    int Tunnels = 0;

    static MechanicCounts Of(const QuivarnLevelData& level);
    /// Throws for a type that is not one of the five above.
    int& operator[](MechanicTypes mechanic);
};

inline constexpr MechanicTypes Mechanics[] = {MechanicTypes::TwinArrows, MechanicTypes::GoldenArrow,
                                              MechanicTypes::BidirectionalArrow, MechanicTypes::BombArrow,
                                              MechanicTypes::Tunnel};

/// What a level is to be like.
struct Recipe {
    LevelEntry Entry;
    levels::Shape Shape;
    int Arrows = 0;
    /// About how many arrows are free at a time; the fewer, the harder.
    float Choices = 0;
    MechanicCounts Mechanics;
    std::uint64_t Seed = 0;
};

/// The `Choices` that suit a board of this size and label.
float ChoicesFor(int arrows, LevelDifficultyType difficulty);

} // namespace levels

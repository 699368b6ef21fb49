/*
 * Makes levels in two ways. Generate peels board after board from one seeded random source, adds
 * props, scores each against the recipe and nudges the peeling settings, until a board is near
 * enough or the attempts run out; only the best one is finished. Scatter takes a single random
 * layout instead and repairs it until each arrow can leave. Both end in Finish, which shuffles the
 * arrows, so work that relies on their positions comes before it.
 */
#include "levels/Generator.h"

#include "levels/Check.h"
#include "levels/Dependencies.h"
#include "levels/Finishing.h"
#include "levels/Peeler.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/tools/ArrowsAllocator.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

/// A board this near to its recipe ends the search.
constexpr float GoodEnough = 0.12f;
/// The miss of a board that breaks a rule of the campaign.
constexpr float Unacceptable = 10;

// The sum of k / Choices for k from 1 to the number of arrows: 20 arrows with 3 choices give 420 /
// 6 = 70.
float WantedEffort(const Recipe& recipe) {
    return static_cast<float>(recipe.Arrows * (recipe.Arrows + 1)) / (2 * recipe.Choices);
}

/// How far a board is from the recipe; 0 is a perfect match.
float Miss(const Recipe& recipe, const QuivarnLevelData& level, const Dependencies& dependencies) {
    // Needs at least one arrow, because the logarithm of zero has no finite value; Generate skips
    // empty boards first.
    const auto arrows = static_cast<float>(level.Arrows.size());
    // Through the logarithm, twice the wanted effort and half of it cost the same, about 0.69.
    float miss = std::abs(std::log(dependencies.Effort() / WantedEffort(recipe)));
    miss += (recipe.Arrows < 12 ? 3 : 1) * std::abs(std::log(arrows / static_cast<float>(recipe.Arrows)));

    const float coverage = Coverage(level);
    miss += 4 * (1 - coverage) + (coverage < LeastCoverage ? Unacceptable : 0);
    miss += dependencies.FreeAtStart() > std::max(1.0f, arrows * MostFreeShare) ? Unacceptable : 0;

    MechanicCounts wanted = recipe.Mechanics;
    MechanicCounts made = MechanicCounts::Of(level);
    for (const MechanicTypes mechanic : Mechanics) {
        // Each missing piece of the mechanic the entry is about costs 1, and of another 0.15.
        // Having none at all of a wanted kind rules the board out.
        miss += (recipe.Entry.MechanicType == mechanic ? 1.0f : 0.15f) *
                static_cast<float>(wanted[mechanic] - made[mechanic]);
        miss += wanted[mechanic] > 0 && made[mechanic] == 0 ? Unacceptable : 0;
    }
    for (const GridObjectLevelData& tunnel : level.GridObjects) {
        // A tunnel with a single user costs its share of 0.4, so one such tunnel out of two adds
        // 0.2.
        miss += tunnel.DependentArrows == 1 ? 0.4f / static_cast<float>(level.GridObjects.size()) : 0;
    }
    return miss;
}

/// Moves the settings a little way towards what the last board lacked.
void Correct(PeelSettings& settings, const Recipe& recipe, const Dependencies& last) {
    const auto arrows = static_cast<float>(last.ArrowCount());
    // This is WantedEffort solved for the choices, using the effort the board really had.
    const float choices = arrows * (arrows + 1) / (2 * last.Effort());
    // Too many arrows call for longer bodies: 90 where 40 were wanted multiply the scale by 1.5.
    // The root softens each correction, and the limits stop a run of odd boards from carrying the
    // settings away.
    settings.BodyScale = Clamp(settings.BodyScale * std::sqrt(arrows / static_cast<float>(recipe.Arrows)), 0.5f, 2.0f);
    settings.Breadth = Clamp(settings.Breadth * std::sqrt(recipe.Choices / choices), 1.0f, 20.0f);
}

// The body's first cell is the head and the second lies behind it, so the arrow needs at least two
// cells.
void TurnHeadAlongBody(ArrowLevelData& arrow, Grid grid) {
    arrow.Direction = ArrowUtility::GetArrowDirection(grid.Step(arrow.Indices.at(1), arrow.Indices.at(0)));
}

/// The first arrow that can never leave, or -1.
int FindStuckArrow(const QuivarnLevelData& level) {
    Random random;
    const std::vector<int> order = Dependencies(level).RandomOrder(random);
    for (int arrow = 0; arrow < std::ssize(level.Arrows); ++arrow) {
        // The order holds just the arrows that get to leave, so one that is absent from it is
        // stuck.
        if (std::ranges::count(order, arrow) == 0) {
            return arrow;
        }
    }
    return -1;
}

} // namespace

QuivarnLevelData Generate(const Recipe& recipe) {
    Random random(recipe.Seed);
    PeelSettings settings{.Arrows = recipe.Arrows,
                          .Breadth = recipe.Choices,
                          .Twins = recipe.Mechanics.Twins,
                          .Bidirectionals = recipe.Mechanics.Bidirectionals,
                          .Tunnels = recipe.Mechanics.Tunnels};
    // Small boards are quick to make, and each flaw in one shows.
    const int mostAttempts = std::max(30, 6000 / recipe.Arrows);
    QuivarnLevelData best;
    // Starting from the penalty itself keeps out a board that breaks a rule, however well it
    // matches otherwise.
    float bestMiss = Unacceptable;
    for (int attempt = 0; attempt < mostAttempts && bestMiss > GoodEnough; ++attempt) {
        // The settings carry over from one attempt to the next, and the random source moves on, so
        // even an empty board leads to a different try.
        QuivarnLevelData level = Peeler(recipe.Shape, settings, random).Peel();
        if (level.Arrows.empty()) {
            continue;
        }
        const Dependencies dependencies(level);
        AddBombs(level, dependencies, recipe.Mechanics.Bombs, recipe.Entry.Difficulty, random);
        AddGoldens(level, recipe.Mechanics.Goldens, random);
        // Learns from each board that has arrows, not just from the best one.
        Correct(settings, recipe, dependencies);
        if (const float miss = Miss(recipe, level, dependencies); miss < bestMiss) {
            best = std::move(level);
            bestMiss = miss;
        }
    }
    if (best.Arrows.empty()) {
        throw ArgumentError(fmt::format("{}: found no board that fits the recipe", recipe.Entry.File));
    }
    Finish(best, recipe.Shape, recipe.Entry.Difficulty, random);
    return best;
}

QuivarnLevelData Scatter(const Shape& shape, int shortest, int longest, std::uint64_t seed) {
    Random random(seed);
    QuivarnLevelData level;
    level.XSize = shape.Grid.Columns;
    level.YSize = shape.Grid.Rows;
    level.AllIndices = shape.Cells();
    level.Arrows =
        ArrowsAllocator::AllocateArrows({level.XSize, level.YSize, level.AllIndices}, shortest, longest, random);
    for (ArrowLevelData& arrow : level.Arrows) {
        TurnHeadAlongBody(arrow, shape.Grid);
    }
    std::vector<bool> wasReversed(level.Arrows.size());
    // Each pass reverses an arrow for the first time or removes it, so 30 arrows take at most 60
    // passes. The search starts afresh each time, since one change can free other arrows or block
    // them.
    for (int stuck; (stuck = FindStuckArrow(level)) >= 0;) {
        if (wasReversed[stuck]) {
            level.Arrows.erase(level.Arrows.begin() + stuck);
            // Both lists shrink together, or the flags would belong to the wrong arrows.
            wasReversed.erase(wasReversed.begin() + stuck);
        } else {
            std::ranges::reverse(level.Arrows[stuck].Indices);
            TurnHeadAlongBody(level.Arrows[stuck], shape.Grid);
            wasReversed[stuck] = true;
        }
    }
    Finish(level, shape, LevelDifficultyType::Normal, random);
    return level;
}

} // namespace levels

/*
 * Turns a bare board into a playable level: it makes some simple arrows into bombs and goldens,
 * then colours the arrows, shuffles them and sets time, moves and rewards. AddBombs picks arrows
 * by their position in the level's list, which has to match the positions its dependencies were
 * built from, so props go in before Finish shuffles that list. Bombs and goldens draw on one stock
 * of simple arrows, and a converted arrow drops out of it, so none carries two props. Colouring
 * follows the props because the palette depends on the mechanics the level holds.
 */
#include "levels/Finishing.h"

#include "levels/Recipe.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levels {
namespace {

using enum ArrowColorType;

constexpr int GoldenArrowCoins = 5;

/// A plain board takes one of these. Any two colours of a set are easy to tell apart, in both themes.
const std::vector<ArrowColorType> PlainPalettes[] = {{Blue, Red, Yellow, Green, Purple, Pink, Aqua},
                                                     {Orange, Pink, Purple, Blue, SeaGreen, ParrotGreen},
                                                     {DarkBlue, Aqua, ParrotGreen, Yellow, Peach, Purple, Red},
                                                     {Red, Orange, Green, Aqua, Blue, Pink}};

/// The simple arrows long enough to carry a prop, in a random order.
std::vector<int> Convertible(const QuivarnLevelData& level, Random& random) {
    std::vector<int> arrows;
    for (int arrow = 0; arrow < std::ssize(level.Arrows); ++arrow) {
        const ArrowLevelData& record = level.Arrows[arrow];
        if (record.Mechanic.MechanicType == ArrowMechanicType::Simple && record.Indices.size() >= 4) {
            arrows.push_back(arrow);
        }
    }
    random.Shuffle(arrows);
    return arrows;
}

// Replaces the whole mechanic, related arrows included, so it suits only arrows that have none,
// such as those from Convertible.
void Convert(ArrowLevelData& arrow, ArrowMechanicType mechanic, int count) {
    arrow.Mechanic = {.MechanicType = mechanic, .GeneralPurposeCount = count};
    arrow.ArrowType = ArrowType::ThreeD;
}

/// A family's plain, dark and light shades follow each other in the enumeration.
std::vector<ArrowColorType> ShadesOf(ArrowColorType family) {
    const int first = static_cast<int>(family);
    return {family, static_cast<ArrowColorType>(first + 1), static_cast<ArrowColorType>(first + 2)};
}

/// Without the colours that mark the level's special arrows.
std::vector<ArrowColorType> PickPlainPalette(const QuivarnLevelData& level, Random& random) {
    const MechanicCounts counts = MechanicCounts::Of(level);
    std::vector<ArrowColorType> palette = PlainPalettes[random.Range(0, std::size(PlainPalettes))];
    // Even with all three marks in play, the first and third sets keep four colours and the others
    // five, so Paint has something to choose from.
    std::erase_if(palette, [&](ArrowColorType color) {
        return (color == Purple && counts.Twins > 0) || (color == Aqua && counts.Bidirectionals > 0) ||
               (color == Yellow && counts.Goldens > 0);
    });
    return palette;
}

/// Gives each arrow the colour, of those its region allows, that it touches least.
void Paint(QuivarnLevelData& level, const Shape& shape, Random& random) {
    const std::vector<int> owners = OwnersOfCells(level);
    const std::vector<ArrowColorType> plainPalette = PickPlainPalette(level, random);
    for (ArrowLevelData& arrow : level.Arrows) {
        std::map<ArrowColorType, int> touches;
        for (const int cell : arrow.Indices) {
            for (const Cell step : Steps) {
                if (const int next = shape.Grid.Next(cell, step); next >= 0 && owners[next] >= 0) {
                    // This counts shared cell sides, not neighbours. The arrow's own cells count
                    // too, and arrows not painted yet count under the colour they still have.
                    ++touches[level.Arrows[owners[next]].ColorType];
                }
            }
        }
        // The last cell of the body decides the region for the whole arrow, related bodies
        // included.
        const ArrowColorType family = shape.Paint.at(arrow.Indices.back()).value();
        std::vector<ArrowColorType> allowed = family == Default ? plainPalette : ShadesOf(family);
        random.Shuffle(allowed);
        // A colour that is not touched reads as 0 from the map: with Red at 3, Blue at 1 and Green
        // absent, Green wins. The first of equals is taken, so the shuffle above settles ties.
        arrow.ColorType = std::ranges::min(allowed, {}, [&](ArrowColorType color) { return touches[color]; });
        for (ArrowLevelData& related : arrow.Mechanic.RelatedArrows) {
            related.ColorType = arrow.ColorType;
        }
    }
}

} // namespace

void AddBombs(QuivarnLevelData& level, const Dependencies& dependencies, int count, LevelDifficultyType difficulty,
              Random& random) {
    constexpr int SpareMoves[] = {4, 3, 2};
    // Each bomb lies this many moves beyond the one before: enough to plan for, few enough to trace by eye.
    constexpr int Nearest = 3;
    // With 20 arrows a bomb lies 3 to 5 moves further on, with 40 it is 5 to 10, and from 56 up it
    // stays at 7 to 14.
    const int farthest = std::clamp(dependencies.ArrowCount() / 4, 4, 14);
    const int nearest = std::max(Nearest, farthest / 2);

    std::vector<int> bombs;
    int movesBefore = 0;
    while (std::ssize(bombs) < count) {
        // The length of the shortest order that clears the bombs so far and this arrow as well.
        const auto movesWith = [&](int arrow) {
            std::vector<int> all = bombs;
            all.push_back(arrow);
            return static_cast<int>(dependencies.ShortestOrderTo(all).size());
        };
        // Listed anew for each bomb, since the arrow just converted is no longer simple.
        const std::vector<int> arrows = Convertible(level, random);
        const auto bomb = std::ranges::find_if(arrows, [&](int arrow) {
            const int further = movesWith(arrow) - movesBefore;
            return further >= nearest && further <= farthest;
        });
        // The level keeps the bombs made so far, though fewer than asked, and Miss in the
        // generator charges for the shortfall.
        if (bomb == arrows.end()) {
            return;
        }
        // Measured before the bomb joins the list, because movesWith adds the arrow itself and
        // would otherwise hold it twice.
        movesBefore = movesWith(*bomb);
        bombs.push_back(*bomb);
        // If 12 moves are needed and the difficulty's value is 1, the fuse is 12 + 3 + 4 = 19. The
        // value has to lie between 0 and 2.
        const int fuse = movesBefore + SpareMoves[static_cast<int>(difficulty)] + movesBefore / 3;
        Convert(level.Arrows[*bomb], ArrowMechanicType::Bomb, fuse);
    }
}

void AddGoldens(QuivarnLevelData& level, int count, Random& random) {
    const std::vector<int> arrows = Convertible(level, random);
    for (int i = 0; i < count && i < std::ssize(arrows); ++i) {
        Convert(level.Arrows[arrows[i]], ArrowMechanicType::Golden, GoldenArrowCoins);
    }
}

void Finish(QuivarnLevelData& level, const Shape& shape, LevelDifficultyType difficulty, Random& random) {
    Paint(level, shape, random);
    random.Shuffle(level.Arrows);

    constexpr float SecondsToSettle = 30;
    constexpr float SecondsPerTap = 1.5f;
    constexpr float SecondsPerLook = 0.15f;
    const int arrows = static_cast<int>(level.Arrows.size());
    const float seconds =
        SecondsToSettle + SecondsPerTap * static_cast<float>(arrows) + SecondsPerLook * Dependencies(level).Effort();
    // Rounded up to a multiple of 15: 40 arrows with an effort of 220 make 30 + 60 + 33 = 123
    // seconds, which becomes 135.
    level.LevelTime = 15 * std::ceil(seconds / 15);
    // One move for each arrow, three to spare and one more for every full twenty, so 40 arrows get
    // 45.
    level.LevelMoves = arrows + 3 + arrows / 20;

    const auto rank = static_cast<float>(difficulty);
    level.RewardData = {CurrencyType::Coin, 40};
    level.SecondaryRewardData = {CurrencyType::MetaCurrency, 10 + 5 * rank};
}

} // namespace levels

#include "levels/CampaignPlan.h"

#include "engine/core/Random.h"
#include "levels/Dependencies.h"
#include "levels/LevelFile.h"

#include <algorithm>
#include <map>

namespace levels {
namespace {

using Difficulty = LevelDifficultyType;

constexpr int PredefinedCount = 300;
constexpr int RotatingCount = 60;
/// Each backup is of the size of one of these levels.
constexpr int BackupsLike[] = {13, 23, 38, 58, 83, 108, 138, 173, 218, 278};

struct Introduction {
    int Level;
    MechanicTypes Mechanic;
    int Arrows;
    int Count;
};

constexpr Introduction Introductions[] = {{12, MechanicTypes::TwinArrows, 8, 2},
                                          {17, MechanicTypes::GoldenArrow, 9, 2},
                                          {26, MechanicTypes::BidirectionalArrow, 8, 2},
                                          {37, MechanicTypes::BombArrow, 10, 1},
                                          {46, MechanicTypes::Tunnel, 9, 1}};

/// The levels before the waves begin.
struct Opening {
    const char* Shape;
    int Arrows;
    int Cells;
};

constexpr Opening Openings[] = {{"plain/square", 3, 16}, {"plain/tall", 5, 24},     {"plain/square", 8, 49},
                                {"heart", 12, 104},      {"plain/diamond", 13, 85}, {"plain/tall", 16, 120},
                                {"fish", 20, 170},       {"plain/oval", 19, 150},   {"house", 20, 180}};

/// The milestones are not left to the deal.
const std::map<int, const char*> Showpieces = {{100, "owl"}, {200, "penguin"}, {300, "castle"}};

/// The arrows of an ordinary level, at some levels; it runs straight between them.
constexpr std::pair<int, float> Growth[] = {{10, 21}, {30, 33}, {60, 50}, {100, 70}, {200, 108}, {300, 138}};
/// A level's size against that, by the last digit of its number: a peak at 5 and 10, and a breather after each.
constexpr float Wave[] = {1.9f, 0.72f, 0.9f, 1.0f, 1.06f, 1.42f, 0.76f, 0.94f, 1.02f, 1.08f};

float OrdinaryArrows(int level) {
    const auto* to = std::find_if(Growth + 1, std::end(Growth) - 1, [&](auto point) { return point.first >= level; });
    const auto* from = to - 1;
    return std::lerp(from->second, to->second,
                     static_cast<float>(level - from->first) / static_cast<float>(to->first - from->first));
}

Difficulty DifficultyOf(int level) {
    if (level < 10 || level % 5 != 0) {
        return Difficulty::Normal;
    }
    return level % 10 == 0 && level > 10 ? Difficulty::SuperHard : Difficulty::Hard;
}

/// Deals out drawings, so that each is seen before any comes again.
class Deck {
public:
    Deck(const std::string& subfolder, Random& random) : _cards(Silhouette::LoadAll(subfolder)) {
        random.Shuffle(_cards);
    }

    Shape Take(const std::string& name, int cells) {
        ++_uses[name];
        return Silhouette(name).WithCells(cells);
    }

    /// The least used of those that read at this size. Simple drawings go to small boards, intricate ones to large.
    Shape Deal(int cells) {
        // A board is enlarged this much, at most, to suit a drawing.
        constexpr float LeastDetail = 0.8f;
        constexpr float ComfortableDetail = 1.7f;
        const auto card = std::ranges::min_element(_cards, {}, [&](const Silhouette& silhouette) {
            const float detail = static_cast<float>(cells) / static_cast<float>(silhouette.FewestCells());
            return std::tuple(std::max(0.0f, LeastDetail - detail), _uses[silhouette.Name()],
                              std::abs(detail - ComfortableDetail));
        });
        const Shape shape = card->WithCells(std::max(cells, card->FewestCells()));
        const bool isMirrored = _uses[card->Name()]++ % 2 == 1 && !card->Name().ends_with("-sign");
        std::rotate(card, card + 1, _cards.end());
        return isMirrored ? shape.Mirrored() : shape;
    }

private:
    std::vector<Silhouette> _cards;
    std::map<std::string, int> _uses;
};

class Planner {
public:
    explicit Planner(std::uint64_t seed) : _random(seed), _pictures("", _random), _plain("plain", _random) {}

    /// A level like the one of this number in the campaign.
    Recipe LikeLevel(int level) {
        Recipe recipe{.Entry = {.Difficulty = DifficultyOf(level)}, .Seed = _random.NextBits()};
        const auto* introduction = std::ranges::find(Introductions, level, &Introduction::Level);
        if (level <= std::ssize(Openings)) {
            const Opening& opening = Openings[level - 1];
            recipe.Arrows = opening.Arrows;
            recipe.Shape = _pictures.Take(opening.Shape, opening.Cells);
        } else if (introduction != std::end(Introductions)) {
            recipe.Arrows = introduction->Arrows;
            recipe.Shape = Silhouette("plain/tall").WithCells(introduction->Arrows * 7);
            recipe.Entry.MechanicType = introduction->Mechanic;
            recipe.Mechanics[introduction->Mechanic] = introduction->Count;
        } else {
            recipe.Arrows = RoundToInt(OrdinaryArrows(level) * (level == 10 ? Wave[5] : Wave[level % 10]));
            const bool isPlain = level % 3 == 0 && recipe.Entry.Difficulty != Difficulty::SuperHard;
            const float cellsPerArrow = isPlain ? 7.6f : recipe.Arrows < 60 ? 9.0f : 7.4f;
            const int cells = RoundToInt(static_cast<float>(recipe.Arrows) * cellsPerArrow);
            recipe.Shape = Showpieces.contains(level) ? _pictures.Take(Showpieces.at(level), cells)
                                                      : (isPlain ? _plain : _pictures).Deal(cells);
            recipe.Mechanics = PickMechanics(level, recipe.Arrows);
        }
        recipe.Choices = ChoicesFor(recipe.Arrows, recipe.Entry.Difficulty);
        return recipe;
    }

private:
    /// A new mechanic is practised alone on the next two levels. Later ones mix what is known, or go without.
    MechanicCounts PickMechanics(int level, int arrows) {
        std::vector<MechanicTypes> chosen;
        for (const Introduction& introduction : Introductions) {
            if (level > introduction.Level) {
                chosen.push_back(introduction.Mechanic);
            }
        }
        if (!chosen.empty() && level <= Introductions[chosen.size() - 1].Level + 2) {
            chosen = {chosen.back()};
        } else {
            _random.Shuffle(chosen);
            const bool isBreather = level % 5 == 1;
            const int kinds = isBreather ? _random.Range(0, 2) : _random.Range(0, 3) + (level % 10 == 0 && level > 40);
            chosen.resize(std::min<std::size_t>(chosen.size(), kinds));
        }

        MechanicCounts counts;
        for (const MechanicTypes mechanic : chosen) {
            const bool isLinked =
                mechanic == MechanicTypes::TwinArrows || mechanic == MechanicTypes::BidirectionalArrow;
            counts[mechanic] = isLinked ? 2 + arrows / 30 : std::min(1 + (arrows + 10) / 50, 4);
        }
        return counts;
    }

    Random _random;
    Deck _pictures;
    Deck _plain;
};

/// The label wanted at this level of the gentle order.
Difficulty GentleDifficultyOf(int level) {
    const int period = level <= 100 ? 10 : 4;
    if (level < 20 || level % period != 0) {
        return Difficulty::Normal;
    }
    return level > 40 && level / period % 2 == 0 ? Difficulty::SuperHard : Difficulty::Hard;
}

} // namespace

CampaignPlan PlanCampaign(std::uint64_t seed) {
    Planner planner(seed);
    CampaignPlan plan{.Lists = {.GameType = GameType::Quivarn}};
    const auto add = [&](std::vector<LevelEntry>& list, Recipe recipe, std::string_view prefix, int firstUId) {
        recipe.Entry.LevelId = static_cast<int>(list.size()) + 1;
        recipe.Entry.LevelUId = firstUId + recipe.Entry.LevelId;
        recipe.Entry.File = fmt::format("{}{:03}", prefix, recipe.Entry.LevelId);
        list.push_back(recipe.Entry);
        plan.Recipes.push_back(std::move(recipe));
    };
    for (int level = 1; level <= PredefinedCount; ++level) {
        add(plan.Lists.PreDefinedLevels, planner.LikeLevel(level), "", 0);
    }
    for (int level = 1; level <= RotatingCount; ++level) {
        add(plan.Lists.RotatingLevels, planner.LikeLevel(200 + level), "rotating", 1000);
    }
    for (int level = 1; level <= std::ssize(BackupsLike); ++level) {
        // A backup can stand in anywhere, even before the first mechanic.
        Recipe recipe = planner.LikeLevel(BackupsLike[level - 1]);
        recipe.Mechanics = {};
        add(plan.Lists.BackUpLevels, std::move(recipe), "backup", 9000);
    }
    return plan;
}

LevelLists OrderGently(const LevelLists& lists, const std::string& folder) {
    struct Waiting {
        LevelEntry Entry;
        float Effort = 0;
        /// The level that introduces the last of its mechanics.
        int Needs = 0;
    };
    // The openings and the introductions keep their places, which the rest of the game is timed by.
    const auto isPinned = [](const LevelEntry& entry) {
        return entry.LevelId <= std::ssize(Openings) || entry.MechanicType != MechanicTypes::Normal;
    };
    std::vector<Waiting> waiting;
    for (const LevelEntry& entry : lists.PreDefinedLevels) {
        if (!isPinned(entry)) {
            const QuivarnLevelData level = ReadLevel(folder, entry);
            waiting.push_back({entry, Dependencies(level).Effort()});
            for (const Introduction& introduction : Introductions) {
                if (MechanicCounts::Of(level)[introduction.Mechanic] > 0) {
                    waiting.back().Needs = introduction.Level;
                }
            }
        }
    }

    LevelLists gentle = lists;
    for (LevelEntry& entry : gentle.PreDefinedLevels) {
        if (const int level = entry.LevelId; !isPinned(entry)) {
            const auto next = std::ranges::min_element(waiting, {}, [&](const Waiting& one) {
                return std::tuple(one.Needs > level, one.Entry.Difficulty != GentleDifficultyOf(level), one.Effort);
            });
            entry = next->Entry;
            entry.LevelId = level;
            waiting.erase(next);
        }
    }
    for (auto* list : {&gentle.PreDefinedLevels, &gentle.RotatingLevels, &gentle.BackUpLevels}) {
        for (LevelEntry& entry : *list) {
            entry.File = fmt::format("../{}/{}", folder, entry.File);
        }
    }
    return gentle;
}

} // namespace levels

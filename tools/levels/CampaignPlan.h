#pragma once

#include "levels/Recipe.h"

namespace levels {

/// The design of the campaign: every level's size, shape, difficulty and mechanics.
struct CampaignPlan {
    std::vector<Recipe> Recipes;
    LevelLists Lists;
};

CampaignPlan PlanCampaign(std::uint64_t seed);

/// The same levels on a gentler curve: easiest first, and hard ones half as often until level 100.
/// Their files are named from a folder beside theirs.
LevelLists OrderGently(const LevelLists& lists, const std::string& folder);

} // namespace levels

/*
 * Keeps a tally for each kind of repair. Reading uses find, so asking about a kind never noted
 * gives 0 and adds no entry.
 */
#include "Velkit/Level/LevelRepairs.h"

#include <map>

namespace velkit {
namespace {

struct Counts {
    std::map<LevelRepair, int> Made;
};

} // namespace

void NoteLevelRepair(LevelRepair repair) {
    ++AppLocal<Counts>().Made[repair];
}

int LevelRepairCount(LevelRepair repair) {
    const auto& made = AppLocal<Counts>().Made;
    const auto found = made.find(repair);
    return found == made.end() ? 0 : found->second;
}

} // namespace velkit

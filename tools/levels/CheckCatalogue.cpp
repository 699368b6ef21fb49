// The rules that make a list of sound levels a campaign.

#include "levels/Check.h"
#include "levels/Dependencies.h"
#include "levels/LevelFile.h"
#include "levels/Recipe.h"

#include <map>
#include <set>

namespace levels {
namespace {

constexpr int LastOpeningLevel = 10;
/// A label must agree with the levels this near to it.
constexpr int LabelReach = 5;

// Does its work in the constructor, where the order of the lists matters: `_introduced` grows as
// levels are checked, so the rotating levels may use what the predefined ones taught. Ids and
// boards are collected over all three lists, so a repeat in another list is found too.
class CatalogueCheck {
public:
    explicit CatalogueCheck(std::string folder) : _folder(std::move(folder)) {
        const LevelLists lists = ReadLists(_folder);
        CheckList(lists.PreDefinedLevels, Role::Predefined);
        CheckList(lists.RotatingLevels, Role::Rotating);
        // With this forgotten, the first use of a mechanic among the backups is a fault.
        _introduced.clear();
        CheckList(lists.BackUpLevels, Role::Backup);
    }

    Faults Found;

private:
    enum class Role { Predefined, Rotating, Backup };

    void Expect(bool isSound, const LevelEntry& entry, std::string_view otherwise) {
        if (!isSound) {
            Found.push_back(fmt::format("{}/{}: {}", _folder, entry.File, otherwise));
        }
    }

    // A file that cannot be read becomes a fault of its entry, and the check goes on with the
    // next. A level comes back only without faults, since the caller builds Dependencies from it.
    std::optional<QuivarnLevelData> ReadSound(const LevelEntry& entry) try {
        QuivarnLevelData level = ReadLevel(_folder, entry);
        const Faults faults = CheckLevel(level);
        for (const std::string& fault : faults) {
            Expect(false, entry, fault);
        }
        return faults.empty() ? std::optional(std::move(level)) : std::nullopt;
    } catch (const std::exception& error) {
        Expect(false, entry, error.what());
        return std::nullopt;
    }

    void CheckList(const std::vector<LevelEntry>& entries, Role role) {
        // Keyed by position, because levels that are not sound leave gaps. CheckLabels then
        // compares only the sound ones.
        std::map<int, float> efforts;
        for (int i = 0; i < std::ssize(entries); ++i) {
            const LevelEntry& entry = entries[i];
            Expect(_ids.insert(entry.LevelUId).second, entry, "another level has its LevelUId");
            const auto level = ReadSound(entry);
            if (!level) {
                continue;
            }
            const Dependencies dependencies(*level);
            efforts[i] = dependencies.Effort();
            Expect(_boards.insert(OwnersOfCells(*level)).second, entry, "another level has the same board");
            Expect(level->LevelTime > 0, entry, "it has no LevelTime");
            Expect(level->LevelMoves >= dependencies.ArrowCount(), entry, "it has fewer LevelMoves than arrows");
            CheckMechanics(entry, MechanicCounts::Of(*level), role);
            // `i` counts from 0, so the first ten predefined levels are excused, and so are those
            // that introduce a mechanic. Rotating and backup levels never are. With 40 arrows, at
            // most 10 may be free.
            if (role != Role::Predefined || (i >= LastOpeningLevel && entry.MechanicType == MechanicTypes::Normal)) {
                const auto mostFree = MostFreeShare * static_cast<float>(dependencies.ArrowCount());
                Expect(Coverage(*level) >= LeastCoverage, entry, "too much of its shape is empty");
                Expect(static_cast<float>(dependencies.FreeAtStart()) <= mostFree, entry,
                       "too many arrows are free at the start");
            }
        }
        if (role != Role::Backup) {
            CheckLabels(entries, efforts);
        }
    }

    void CheckMechanics(const LevelEntry& entry, MechanicCounts counts, Role role) {
        for (const MechanicTypes mechanic : Mechanics) {
            // The insertion runs only if the level holds the mechanic, so one that is absent is
            // not marked as introduced.
            const bool isFirstUse = counts[mechanic] > 0 && _introduced.insert(mechanic).second;
            if (entry.MechanicType == mechanic) {
                // Naming a mechanic that the board does not hold fails here too, as that is no
                // first use.
                Expect(isFirstUse && role == Role::Predefined, entry, fmt::format("it cannot introduce {}", mechanic));
            } else {
                Expect(!isFirstUse, entry, fmt::format("it uses {}, which the player may not have met", mechanic));
            }
        }
    }

    void CheckLabels(const std::vector<LevelEntry>& entries, const std::map<int, float>& efforts) {
        for (const auto& [i, effort] : efforts) {
            // Both ends are included: for position 20 this runs from 15 to 25. The level also
            // meets itself, and passes because its label equals its own.
            for (auto near = efforts.lower_bound(i - LabelReach); near != efforts.upper_bound(i + LabelReach); ++near) {
                const LevelEntry& other = entries[near->first];
                // Only neighbours with an easier label matter, and the effort must be strictly
                // greater than theirs.
                Expect(entries[i].Difficulty <= other.Difficulty || effort > near->second, entries[i],
                       fmt::format("it is {}, but no harder than {}", entries[i].Difficulty, other.File));
            }
        }
    }

    std::string _folder;
    std::set<int> _ids;
    std::set<std::vector<int>> _boards;
    std::set<MechanicTypes> _introduced;
};

} // namespace

Faults CheckCatalogue(const std::string& folder) {
    return CatalogueCheck(folder).Found;
}

} // namespace levels

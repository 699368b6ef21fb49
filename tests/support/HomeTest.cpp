/*
 * Brings the game home with a chosen record of won levels, and waits there until it can be used.
 * The settled wait first needs a raised level, both buttons and an idle queue, and only then
 * watches the map. Stillness is judged by counting checks in a row without change, since a single
 * quiet check proves little.
 */
#include "support/HomeTest.h"

#include "Velkit/Meta/Saga/Map/SagaLevelButtonView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "engine/ui/scroll/RecyclingList.h"

#include <numeric>

namespace velkit {

// The saved variables have to agree with each other. Stars {3, 2} give the records {0, 1, 3} and
// {1, 2, 2}, a level index of 2, which is the first level not won, and a total of 5. All of it is
// set before the launch that applies it.
void HomeTest::ArriveWith(const std::vector<int>& stars) {
    std::vector<StarLevelProgressionData> results;
    for (int level = 0; level < std::ssize(stars); ++level) {
        results.push_back({level, level + 1, stars[level]});
    }
    Preset("CurrentLevel", std::ssize(stars));
    Preset("PreDefinedLevel", std::ssize(stars));
    Preset("TotalStars", std::accumulate(stars.begin(), stars.end(), 0));
    Preset("StarsInLevelProgress", ToJson(results).Dump());
    // No other feature's popup comes between.
    Game.Configure("ProfileConfigs", R"({"UnlockLevel": 1000})");
    Game.Configure("NotificationSystem", R"({"PermissionRequestLevels": []})");
    Launch();
    UntilScreenAnswers();
}

void HomeTest::ComeHome(LoadHomeContextType context) {
    Session().LoadHomeView(context);
}

bool HomeTest::QueueIsAtRest() {
    const PopupsQueueSystem& queue = Systems().PopupSystem();
    // No step waiting is not enough, as the last one may still be out.
    return queue.WaitingCount() == 0 && !queue.IsOut();
}

void HomeTest::UntilHomeAnswers() {
    Game.Until([this] { return QueueIsAtRest() && Game.CanTap("Play") && Game.CanTap("Market"); },
               "home at rest, its queue run out");
}

void HomeTest::UntilScreenAnswers() {
    // Longer than a button takes to slide in over another.
    constexpr int StillFrames = 10;
    int still = 0;
    std::vector<std::string> last;
    Game.Until(
        [&] {
            // A changed list, an empty one or a held blocker sets the count back to 0. The wait
            // ends at the eleventh match in a row, which takes twelve equal lists.
            std::vector<std::string> buttons = Game.Buttons();
            // A level comes in under a blocker, with its own buttons still to slide in.
            still = !buttons.empty() && buttons == last && Game.Blockers().empty() ? still + 1 : 0;
            last = std::move(buttons);
            return still > StillFrames;
        },
        "the first screen to answer");
}

void HomeTest::UntilSettled() {
    // A queue that stalls with a popup waiting fails the driver; one left out fails the wait.
    Game.Until([this] { return RaisedLevel() > 0 && Game.CanTap("Play") && Game.CanTap("Market") && QueueIsAtRest(); },
               "a usable home, its queue run out");
    UntilMapRests();
    EXPECT_TRUE(Game.CanTap(fmt::format("Level{}", RaisedLevel())));
}

void HomeTest::UntilMapRests() {
    constexpr int StillFrames = 5;
    int still = 0;
    std::optional<float> last;
    Game.Until(
        [&] {
            // The cast gives null both when there is no such node and when it is not a recycling
            // list, so the wait goes on.
            auto* list = dynamic_cast<ui::RecyclingList*>(Node::Root().FindDescendant("Map"));
            if (!list) {
                return false;
            }
            const float offset = list->Offset();
            // The exchange comes last because it also stores the offset, and it runs only when the
            // list is free of drags, jumps and speed. The first such check finds `last` empty and
            // so never counts as still.
            const bool isStill = !list->IsDragging() && !list->IsJumping() && list->Velocity() == 0 &&
                                 std::exchange(last, offset) == offset;
            still = isStill ? still + 1 : 0;
            return still > StillFrames;
        },
        "the map to come to rest");
}

int HomeTest::RaisedLevel() {
    int raised = 0;
    for (const SagaLevelButtonView* cell : Node::Root().FindAllInChildren<SagaLevelButtonView>()) {
        if (cell->LevelView().IsActiveAndEnabled() && cell->LevelView().IsScaledUp()) {
            // Cells count levels from 0, and adding 1 keeps 0 free to mean none. The exchange
            // gives back the level found earlier, so a second raised cell fails the expectation.
            EXPECT_EQ(std::exchange(raised, cell->Level() + 1), 0);
        }
    }
    return raised;
}

} // namespace velkit

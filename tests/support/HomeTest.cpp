#include "support/HomeTest.h"

#include "Velkit/Meta/Saga/Map/SagaLevelButtonView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"

#include <numeric>

namespace velkit {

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
    Game.Wait(1);
}

void HomeTest::ComeHome(LoadHomeContextType context) {
    Session().LoadHomeView(context);
}

bool HomeTest::QueueIsAtRest() {
    const PopupsQueueSystem& queue = Systems().PopupSystem();
    return queue.WaitingCount() == 0 && !queue.IsOut();
}

void HomeTest::UntilSettled() {
    Game.Until([this] { return RaisedLevel() > 0 && Game.CanTap("Play") && Game.CanTap("Market"); }, "a usable home");
    Game.Wait(1);
    EXPECT_TRUE(QueueIsAtRest()) << "the queue stalled";
    EXPECT_TRUE(Game.CanTap(fmt::format("Level{}", RaisedLevel())));
}

int HomeTest::RaisedLevel() {
    int raised = 0;
    for (const SagaLevelButtonView* cell : Node::Root().FindAllInChildren<SagaLevelButtonView>()) {
        if (cell->LevelView().IsActiveAndEnabled() && cell->LevelView().IsScaledUp()) {
            EXPECT_EQ(std::exchange(raised, cell->Level() + 1), 0);
        }
    }
    return raised;
}

} // namespace velkit

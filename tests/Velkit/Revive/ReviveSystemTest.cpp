/*
 * Plays through revives bought with coins, earned by ads or given free, and checks what each
 * costs, allows and rewards. Settings come from local configuration or a remote payload, put in
 * place before the game is loaded, and the counts are then read back from the system across
 * restarts and relaunches.
 */
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Revive/ReviveType.h"
#include "Velkit/Revive/ReviveViewData.h"
#include "support/LevelLoopTest.h"

#include <vector>

namespace velkit {

namespace {

class ReviveSystemTest : public LevelLoopTest {
protected:
    static ReviveSystem& Revives() { return Systems().ReviveSystem(); }
};

TEST_F(ReviveSystemTest, PricesAndAdsAreCountedPerAttempt) {
    Game.ExpectError("The remote payload of Revive_Configs was ignored");
    LaunchAt(6);
    Remote("Revive_Configs", R"({"Cost": [10, 20, 30], "RevivesPerLevelOnRv": 1})");
    // An empty price list is refused and the list before it stays in force. The error it logs is
    // announced at the top of the test.
    Remote("Revive_Configs", R"({"Cost": []})");
    Session().LoadGame();
    SetCoins(100);
    // The prices are 10, 20 and 30, and the last one repeats: 100 falls to 90, 70, 40 and 10. A
    // fifth revive would cost 30 again, so it is refused and the 10 coins stay.
    for (const int left : {90, 70, 40, 10}) {
        EXPECT_TRUE(Revives().PurchaseRevive({}));
        EXPECT_EQ(Coins(), left);
    }
    EXPECT_FALSE(Revives().PurchaseRevive({}));
    EXPECT_EQ(Coins(), 10);
    Revives().AdReviveUsed();
    EXPECT_FALSE(Revives().CanReviveOnRv());

    // A restart begins a new attempt, so the price returns to the first entry and the single ad
    // revive is available again.
    Session().RestartGame();
    EXPECT_EQ(Revives().GetCost(), 10);
    EXPECT_TRUE(Revives().CanReviveOnRv());
}

TEST_F(ReviveSystemTest, FreeRevivesLastToALevelAndThenOnceInALifetime) {
    Game.Configure("ReviveSystem", R"({"Settings": {"FreeRevivesTillLevel": 8, "NumberOfFreeRevives": 1}})");
    LaunchAt(8);
    // Level 8 is already past the free levels, so this one comes from the lifetime allowance of 1.
    // Once used it stays used after a relaunch, while level 7 is still free.
    EXPECT_TRUE(Revives().IsFreeReviveAvailable());
    Revives().FreeReviveUsed();
    Game.Step();
    Launch();
    EXPECT_FALSE(Revives().IsFreeReviveAvailable());
    Levels().JumptoLevel(7, 3);
    EXPECT_TRUE(Revives().IsFreeReviveAvailable());
}

TEST_F(ReviveSystemTest, TheRewardFollowsTheTypeAndThePayment) {
    Game.Configure("ReviveSystem",
                   R"({"ReviveRewards": [{"ReviveType": "BombDepleted", "RewardOnCoins": 7, "RewardOnRv": 6}],
        "Settings": {"ReviveRewardOnCoins": 3, "ReviveRewardOnRv": 1}})");
    Launch();
    std::vector<int> rewards;
    for (const ReviveType type : {ReviveType::OutOfStars, ReviveType::BombDepleted}) {
        for (const ReviveSelection payment : {ReviveSelection::Coins, ReviveSelection::Free}) {
            Revives().ShowRevive(
                type, [&](ReviveType, ReviveSelection paid) { rewards.push_back(Revives().GetReviveReward(paid)); });
            // Stands in for the player's choice and runs the callback given to ShowRevive, which
            // reads the reward while that revive's type is current.
            ModelOf<ReviveViewData>(Views::Revive).ReviveCallback(payment);
        }
    }
    // OutOfStars has no row of its own and takes the general 3 and 1; BombDepleted uses its row, 7
    // and 6. A free revive earns the same as one paid for by an ad.
    EXPECT_EQ(rewards, (std::vector{3, 1, 7, 6}));
}

} // namespace

} // namespace velkit

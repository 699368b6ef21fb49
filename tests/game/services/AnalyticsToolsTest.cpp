/*
 * Checks that a sink table adds up the amounts given for a cause until it is reset, and that the
 * data processing options passed to AdSettings can be read back, field by field, from the social
 * network service.
 */
#include "Velkit/Analytics/AdSettings.h"
#include "Velkit/Journey/EconomyTables.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

TEST(EconomyTable, SumsEachCauseUntilItIsReset) {
    SinkTable coins;
    coins.Add(CurrencySink::Revive, 300);
    coins.Add(CurrencySink::Hint, 240);
    coins.Add(CurrencySink::Revive, 450);
    // The two Revive amounts add up, 300 + 450 = 750, and Hint keeps its own sum.
    EXPECT_EQ(coins.Amounts().at(CurrencySink::Revive), 750);
    EXPECT_EQ(coins.Amounts().at(CurrencySink::Hint), 240);
    coins.Reset();
    EXPECT_TRUE(coins.Amounts().empty());
}

TEST_F(GameTest, DataProcessingOptionsReachTheSocialNetwork) {
    Game.Launch();
    AdSettings::SetDataProcessingOptions({"limited"}, 1, 1000);
    const auto& limits = platform::Service<platform::ISocialNetwork>().GetDataProcessing();
    EXPECT_EQ(limits.Options, std::vector<std::string>{"limited"});
    EXPECT_EQ(limits.Country, 1);
    EXPECT_EQ(limits.State, 1000);
}

} // namespace
} // namespace velkit

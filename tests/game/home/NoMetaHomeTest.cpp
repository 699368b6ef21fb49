/*
 * Checks the home without a map, where a row of rolling digits shows the newest level, and the
 * plain world whose progress is a percentage. The digit tests read the columns from the node tree
 * and compare them as text, with dots for hidden columns. A roll runs over several frames, so they
 * wait for it to end before they read the settled state.
 */
#include "Velkit/MainMenu/NoMeta/LevelNumberDigitAnimationController.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/NoMeta/NoMetaMetaWorld.h"
#include "Velkit/Meta/Saga/Map/BaseSagaLevelButtonView.h"
#include "Velkit/Meta/World/IMetaUpgrade.h"
#include "Velkit/Meta/World/IMetaWorld.h"
#include "support/MetaVariantTest.h"

namespace velkit {
namespace {

class NoMetaHomeTest : public MetaVariantTest {
protected:
    static LevelNumberDigitAnimationController& Number() {
        return *Node::Root().FindAllInChildren<LevelNumberDigitAnimationController>().at(0);
    }

    // Tests index this from the left, 0 to 3, so the ones are in column 3.
    static std::vector<CounterDigit*> Columns() { return Number().GetNode().FindAllInChildren<CounterDigit>(); }

    /// The digits in view, or rolling in, from the left; a hidden column is a dot.
    static std::string Digits() {
        std::string digits;
        for (const CounterDigit* column : Columns()) {
            digits += column->GetNode().IsActive() ? std::string(column->Digit()) : ".";
        }
        return digits;
    }

    /// As `Digits` shows a number.
    static std::string Padded(int number) {
        const std::string digits = std::to_string(number);
        // Takes at most four digits, as many as there are columns: 9 becomes "...9". A fifth would
        // make the unsigned subtraction wrap round.
        return std::string(4 - digits.size(), '.') + digits;
    }

    /// How wide the digits in view stand on the medal, from the left edge of the first to the right of the last.
    static float DigitsWidth() {
        std::vector<float> centres;
        for (const CounterDigit* column : Columns()) {
            if (column->GetNode().IsActive()) {
                centres.push_back(Number().GetNode().ToLocal(column->GetNode().Position()).x);
            }
        }
        // The centres leave out half a digit at each end, so one step is added: centres at 0, 100,
        // 200 and 300 give 400. At least one column must be in view, and a single one gives 0.
        const float step = centres.size() > 1 ? centres[1] - centres[0] : 0;
        return centres.back() - centres.front() + step;
    }

    static bool IsRolling() { return std::ranges::any_of(Columns(), &CounterDigit::IsAnimating); }
};

TEST_F(NoMetaHomeTest, TapsLeadFromAHomeWithoutAMapThroughLevelsAndTheNumberRollsOn) {
    ArriveIn("NoMeta", 8);
    EXPECT_TRUE(Node::Root().FindAllInChildren<BaseSagaLevelButtonView>().empty()) << "there is no map";
    EXPECT_EQ(Digits(), "...9");
    EXPECT_TRUE(Game.Shows("Level 9"));

    for (const int next : {10, 11}) {
        Game.Tap("Play");
        EXPECT_FALSE(Game.IsOpen(Views::GameMenu));
        Session().LevelComplete();
        EXPECT_FALSE(Systems().MetaSystem().CanUpdateMeta());
        ComeHome();
        EXPECT_EQ(Digits(), Padded(next - 1)) << "the old number shows first";
        // The start is awaited first, since waiting only for the end would succeed before the roll
        // has begun.
        Game.Until(IsRolling, "the number to roll");
        Game.Until([] { return !IsRolling(); }, "the number to settle");
        EXPECT_EQ(Digits(), Padded(next));
        EXPECT_TRUE(Game.Shows(fmt::format("Level {}", next)));
        // The next round taps Play, which the home must be ready to take.
        UntilHomeAnswers();
    }
    // Counted from 0, so this is level 11.
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 10);

    ComeHome(LoadHomeContextType::HomeClicked);
    EXPECT_FALSE(IsRolling()) << "only a win rolls the number";
}

TEST_F(NoMetaHomeTest, DigitsRollFromTheRightAndShowTheLastOnesOfALongNumber) {
    ArriveIn("NoMeta", 8);
    LevelNumberDigitAnimationController& number = Number();

    // Passing false sets the number without a roll, which gives the next call a known number to
    // roll from.
    number.SetLevel(9, false);
    number.SetLevel(10, true);
    EXPECT_EQ(Digits(), "..10");
    // Column 1 is hidden both before and after, so it has nothing to roll.
    EXPECT_FALSE(Columns()[1]->IsAnimating());
    EXPECT_TRUE(Columns()[2]->IsAnimating()) << "the new column rolls its 1 in";
    EXPECT_TRUE(Columns()[3]->IsAnimating()) << "9 rolls on to 0";
    Game.Until([] { return !IsRolling(); }, "the number to settle");

    number.SetLevel(99, false);
    number.SetLevel(100, true);
    // No frame passes between these calls, so the change back meets the roll to 100 while it is
    // under way.
    number.SetLevel(99, true);
    EXPECT_EQ(Digits(), "..99") << "a change back during a roll is rolled to";
    Game.Until([] { return !IsRolling(); }, "the number to settle");
    EXPECT_EQ(Digits(), "..99");

    number.SetLevel(123, true);
    number.SetLevel(45678, false);
    EXPECT_FALSE(IsRolling()) << "setting at once ends a roll";
    // Only the last four of the five digits have a column.
    EXPECT_EQ(Digits(), "5678");

    // The row of digits is laid out with the frame.
    number.SetLevel(1234, false);
    Game.Step();
    const float fourDigits = DigitsWidth();
    number.SetLevel(123, false);
    Game.Step();
    EXPECT_NEAR(fourDigits, DigitsWidth(), 1) << "four digits shrink to fit the medal as three do";
    EXPECT_LT(fourDigits, 600);
}

TEST_F(NoMetaHomeTest, ThereIsNothingToUpgradeAndTheBarWorldCompletesWhenItIsFull) {
    ArriveIn("NoMeta", 8);
    IMetaUpgrade& upgrade = Systems().MetaSystem().GetMetaUpgradeSystem(nullptr);
    EXPECT_EQ(upgrade.GetMetaProgress(), 0);
    EXPECT_EQ(upgrade.GetMetaWorld(), nullptr);
    upgrade.SpawnNextMetaWorld();
    EXPECT_EQ(upgrade.GetMetaWorld(), nullptr);

    // Fills the interface with empty answers, since the world needs a handler to be initialized.
    struct NoHandler : Object, IMetaWorld {
        int GetProgress() const override { return 0; }
        int GetObjectId() const override { return 0; }
        bool AllWorldsUnlocked() const override { return false; }
        void PlayMetaCurrencyAnim(int, Vec3, Action) override {}
        void PlayConfettiParticle(Vec3) override {}
        void EnableMetaUpdate() override {}
    } handler;
    NoMetaMetaWorld& world = NoMetaMetaWorld::Create(Number().GetNode());
    world.Initialize(handler);
    EXPECT_TRUE(Game.Shows("0%"));
    EXPECT_EQ(world.UpdateMeta(98, 0), MetaWorldState::Incomplete);
    world.SetFillAmount();
    EXPECT_TRUE(Game.Shows("99%"));
    world.LoadView();
    EXPECT_TRUE(Game.Shows("0%")) << "a fresh view starts empty";
    // Loading the view cleared only the figure shown. A single step completes the world because
    // the progress made before is kept.
    EXPECT_EQ(world.UpdateMeta(1, 0), MetaWorldState::WorldComplete);
    EXPECT_TRUE(Game.Shows("100%"));
    EXPECT_EQ(world.UpdateMeta(5, 0), MetaWorldState::WorldComplete) << "a step past full still completes";
    EXPECT_TRUE(Game.Shows("100%"));
}

} // namespace
} // namespace velkit

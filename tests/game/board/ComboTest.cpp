/*
 * Checks how quick exits build a combo, how it runs out or breaks, and what its label shows
 * meanwhile. The fixture configures the combo before the game starts and lays out enough free
 * arrows to tap one after another. Count reads the system and Shown reads the screen, and the two
 * may differ for a while. The last test needs no game and checks the colour blend by itself.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Combo/ComboView.h"
#include "engine/ui/Ui.h"
#include "puzzle/render/effects/TouchImpactConfigs.h"

class Combo : public BoardTest {
protected:
    /// Rows 0 to 6 hold a free arrow each, and the top row two that block each other.
    void StartWith(std::string settings) {
        Game.Configure("ComboSystem", std::move(settings));
        LevelBuilder level(6, 9);
        for (int row = 0; row < 7; ++row) {
            level.Arrow({{1, row}, {0, row}});
        }
        // The heads at (1, 8) and (4, 8) face each other, so a tap on either is a sure bump.
        Start(level.Arrow({{1, 8}, {0, 8}}).Arrow({{4, 8}, {5, 8}}));
    }

    static int Count() { return Systems().ComboSystem().ComboCount(); }

    static ComboView& View() { return Node::Root().FindDescendant("ComboView")->Get<ComboView>(); }
    static ui::Text& Label() { return dynamic_cast<ui::Text&>(*View().GetNode().FindDescendant("ComboText")); }
    static std::string Shown() { return View().GetNode().IsActive() ? Label().Content() : ""; }
};

TEST_F(Combo, QuickExitsCountUpToTheCapAndRunOutByTheTable) {
    // How long a combo of one, and one of three, lasts without another exit.
    constexpr float FirstDecaySeconds = 4;
    constexpr float CapDecaySeconds = 1;
    StartWith(fmt::format(R"({{"UnlockingLevel": 1, "MaxComboCount": 3,
                               "DecayTime": [{{"ComboCount": 1, "Time": {}}}, {{"ComboCount": 3, "Time": {}}}]}})",
                          FirstDecaySeconds, CapDecaySeconds));
    TapCell(0, 0);
    EXPECT_EQ(Shown(), "");
    // Three of the four seconds pass, so the second exit still continues the combo.
    Wait(FirstDecaySeconds - 1);
    TapCell(0, 1);
    EXPECT_EQ(Shown(), "x2");
    EXPECT_LT(Label().Position().y, View().GetNode().Position().y) << "it would cover the stars above its box";
    TapCell(0, 2);
    // This fourth exit goes beyond the cap, and the label stays at x3.
    TapCell(0, 3);
    EXPECT_EQ(Shown(), "x3");
    Wait(CapDecaySeconds + 0.2f);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Combo, ABumpBreaksItAndANewComboClearsTheOldCount) {
    StartWith(R"({"UnlockingLevel": 1})");
    TapCell(0, 0);
    TapCell(0, 1);
    // Row 8 holds the blocked pair, so this tap is the bump.
    TapCell(0, 8);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Shown(), "x2") << "still shaking";
    TapCell(0, 2);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Combo, NothingCountsBeforeItsLevel) {
    StartWith(R"({"UnlockingLevel": 2})");
    TapCell(0, 0);
    EXPECT_EQ(Count(), 0);
}

TEST(TouchColour, WarmsUpWithTheCombo) {
    // The blend runs from a count of 1 to 5 and is clamped outside: 3 gives (3 - 1) / (5 - 1) =
    // 0.5, and 9 gives 1.
    TouchImpactConfigs configs{colors::Black, colors::White, 5};
    for (const auto& [count, shade] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {3.0f, 0.5f}, {9.0f, 1.0f}}) {
        EXPECT_EQ(configs.GetBlendedColor(count).r, shade);
    }
    // A switch at 1 leaves no range to blend over, and the first colour must hold.
    configs.ComboColorSwitch = 1;
    EXPECT_EQ(configs.GetBlendedColor(9), colors::Black);
}

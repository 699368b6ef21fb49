/*
 * Registers warnings in the shared warning system and checks both the sentence it composes and the
 * panel that shows it. Register clears and refills that system, so a test begins from its own list
 * of types. The panel goes through Initialize, ShowWarning and Reset in that order, and the
 * system's CanShowWarnings is false from the showing until the reset.
 */
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "Velkit/Warning/WarningView.h"
#include "engine/tween/Tween.h"
#include "support/HomeTest.h"

namespace velkit {
namespace {

using enum WarningType;

class WarningTest : public HomeTest {
protected:
    // The parentheses matter: they make six elements of value 3, where braces would make the two
    // elements 6 and 3.
    void SetUp() override { ArriveWith(std::vector(6, 3)); }

    static WarningSystem& Register(const std::vector<WarningType>& types) {
        WarningSystem& warnings = Systems().WarningSystem();
        // Without this, the lives and streak of the second case would still be named in the third,
        // which expects event progress alone.
        warnings.Initialize();
        for (const WarningType type : types) {
            warnings.AddWarning(type);
        }
        return warnings;
    }
};

TEST_F(WarningTest, TheDescriptionNamesALifeTheStreakAndOneEvent) {
    const std::pair<std::vector<WarningType>, std::string> cases[] = {
        {{}, ""},
        {{Streak, Streak, WarningType::Lives}, "a life and your win streak"},
        {{BattlePass, PoolParty}, "your event progress"},
        {{BattlePass, PoolParty, Streak, WarningType::Lives}, "a life, your win streak and your event progress"},
    };
    for (const auto& [types, text] : cases) {
        EXPECT_EQ(Register(types).GetWarnings(WarningContext::Basic).Text, text);
    }
    // The last case added four types, but the two events share one entry. Lives comes first
    // although it was added last.
    const auto listed = Systems().WarningSystem().GetWarnings(WarningContext::Basic).Warnings;
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed.front().WarningType, WarningType::Lives);
    EXPECT_EQ(listed.back().WarningType, PoolParty);
}

TEST_F(WarningTest, ThePanelTakesItsHostsPlaceOnceAndALifeHasNoAmount) {
    WarningSystem& warnings = Register({PoolParty, Streak, WarningType::Lives});
    auto& host = ui::Box(Systems().UISystem().GetView(Views::GameMenu).GetNode()).Size(WarningView::PanelSize);
    auto& content = ui::Box(host);
    WarningView& panel = widgets::QuitWarning(host);
    panel.Initialize();

    panel.ShowWarning(content);
    const Node& card = panel.GetNode().Child(0);
    // The text can show while the card still moves, and the position checked below is only final
    // once the tween has ended.
    Game.Until([&] { return Game.Shows("Careful!") && !tween::IsTweening(card); }, "the warning to slide in");
    EXPECT_FALSE(warnings.CanShowWarnings());
    EXPECT_TRUE(Game.Shows("Careful!"));
    EXPECT_LT(content.LocalPosition().x, -1440);
    EXPECT_EQ(ui::NearestNode<ui::Text>(*host.FindDescendant("Lives")->Children().back())->Content(), "");
    EXPECT_EQ(ui::NearestNode<ui::Text>(*host.FindDescendant("Streak")->Children().back())->Content(), "0");

    panel.Reset();
    EXPECT_TRUE(warnings.CanShowWarnings());
    EXPECT_FALSE(Game.Shows("Careful!"));
}

} // namespace
} // namespace velkit

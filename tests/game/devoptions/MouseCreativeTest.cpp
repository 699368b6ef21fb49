/*
 * Checks the cursor drawn over the game: it is absent unless the config asks for it, follows the
 * pointer at the configured offset and leaves taps to the views below. The config is an asset
 * override, so the game has to be launched again to read it.
 */
#include "devoptions/MouseCreative.h"
#include "engine/animation/Animator.h"
#include "game/devoptions/DevOptionsTest.h"
#include "platform/local/SystemSheet.h"

namespace velkit {
namespace {

TEST_F(DevOptionsTest, TheGameShowsTheCursorWhenItsConfigAsksAndItFollowsThePointerAndDipsOnEachPress) {
    LaunchAllowed(true);
    EXPECT_EQ(platform::sheet::Canvas().FindDescendant("Cursor"), nullptr);
    Game.Kill();

    Game.Options.AssetOverrides.emplace_back("config/MouseCreative.json", R"({"IsShown": true, "Offset": [12, -30]})");
    // Two screens of different proportions, so the offset is shown to hold in screen pixels on
    // both.
    for (const Vec2Int& screen : {Vec2Int{540, 1170}, Vec2Int{900, 1200}}) {
        SCOPED_TRACE(screen.x);
        Game.Options.ScreenSize = screen;
        LaunchAllowed(true);
        ui::Canvas& canvas = platform::sheet::Canvas();
        Node* node = canvas.FindDescendant("Cursor");
        ASSERT_NE(node, nullptr);
        auto& cursor = node->Get<devoptions::MouseCreative>();
        auto& animator = node->Get<Animator>();

        // The hand is in nobody's way.
        Game.Tap("Settings");
        EXPECT_TRUE(Game.IsOpen(Views::GameSettings));
        for (const Vec2& point : {Vec2{100, 200}, Vec2{400, 1000}}) {
            Game.TapAt(point);
            EXPECT_TRUE(animator.IsInState("Down"));
            const Vec2 shown = canvas.WorldToScreen(cursor.GetNode().Position());
            // With the offset of 12 and -30, a tap at (100, 200) shows the cursor at (112, 170).
            EXPECT_NEAR(shown.x, point.x + 12, 0.5f);
            EXPECT_NEAR(shown.y, point.y - 30, 0.5f);
            Game.Until([&] { return animator.IsInState("Idle"); }, "the hand to rise again");
        }
        Game.Kill();
    }
}

} // namespace
} // namespace velkit

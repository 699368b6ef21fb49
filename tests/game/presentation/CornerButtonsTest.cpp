#include "Velkit/UI/Views.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

/// On a tablet (3:4) the screens' middle box is narrower than the window. The buttons a player looks for in a
/// corner sit in the window's corners, on every screen alike, and not on the box's.
class CornerButtonsTest : public GameTest {
protected:
    static constexpr Vec2Int Tablet{768, 1024};

    /// Within this much of the window's side; the box's own corners are about 190 pixels in.
    static constexpr float Corner = 110;

    void ExpectInCorners(std::string_view left, std::string_view right) {
        EXPECT_LT(Game.SteadyPointOf(left).x, Corner) << left;
        EXPECT_GT(Game.SteadyPointOf(right).x, static_cast<float>(Tablet.x) - Corner) << right;
    }

    void UntilTappable(std::string_view name) {
        Game.Until([&] { return Game.CanTap(name); }, name);
    }
};

TEST_F(CornerButtonsTest, KeepToTheWindowsCornersOnATablet) {
    Game.Options.ScreenSize = Tablet;
    Game.Launch();
    Game.Play(40);
    UntilTappable("LevelComplete/Home");
    Game.Tap("LevelComplete/Home");
    Game.Until(Views::BattlePassJoinView);
    Game.Tap("BattlePassJoinView/Join");
    Game.Until(Views::BattlePassView);
    Game.Tap("BattlePassView/Free0");
    UntilTappable("BattlePassView/Continue");
    Game.Tap("BattlePassView/Continue");
    Game.Until(Views::BattlePassInfoView);
    Game.Tap("BattlePassInfoView/Continue");
    Game.UntilClosed(Views::BattlePassInfoView);
    UntilTappable("BattlePassView/Continue");
    Game.Tap("BattlePassView/Continue");
    Game.Tap("BattlePassPurchaseView/Close");
    ExpectInCorners("BattlePassView/Info", "BattlePassView/Close");
    Game.Tap("BattlePassView/Close");
    Game.UntilClosed(Views::BattlePassView);
    // Home answers once its steps after the pass have run.
    UntilTappable("SagaMainMenu/Profile");

    ExpectInCorners("SagaMainMenu/Profile", "SagaMainMenu/Settings");
    Game.Tap("SagaMainMenu/PiggyBank");
    ExpectInCorners("PiggyView/Info", "PiggyView/Close");
    Game.Tap("PiggyView/Close");
    Game.UntilClosed(Views::PiggyView);
    Game.Tap("SagaMainMenu/LimitedOffer");
    EXPECT_GT(Game.SteadyPointOf("BasicFullScreenOffer/Close").x, static_cast<float>(Tablet.x) - Corner);
    Game.Tap("BasicFullScreenOffer/Close");
    Game.UntilClosed(Views::BasicFullScreenOffer);

    Game.Tap("SagaMainMenu/Play");
    Game.ReachBoard();
    ExpectInCorners("Pause", "Theme");
}

} // namespace
} // namespace velkit

/*
 * Checks the strip of pages on the home screen, where page 0 is the market and page 1 the home,
 * along with the play button's answer without lives and a reload of the whole game. Gestures are
 * followed by SettledPage, which waits for the strip to stop before it names the page.
 */
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/GameMenu/GameMenuView.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "support/HomeTest.h"

namespace velkit {
namespace {

class GameMenuTest : public HomeTest {
protected:
    // Six levels with three stars each, which makes level 7 the newest.
    void SetUp() override { ArriveWith(std::vector(6, 3)); }

    /// The page on which the strip comes to rest.
    int SettledPage() {
        auto& menu = Systems().UISystem().GetView(Views::GameMenu).As<GameMenuView>();
        const ui::ScrollArea& pager = *menu.Refs().Pager;
        // The index alone does not tell that the strip has stopped, so the offset must match it
        // exactly: one full width for page 1.
        Game.Until([&] { return pager.Offset() == pager.Width() * static_cast<float>(menu.CurrentIndex()); },
                   "the strip to rest on a page");
        return menu.CurrentIndex();
    }
};

TEST_F(GameMenuTest, PagesChangeByTap) {
    Game.Tap("GameMenu/Market");
    EXPECT_EQ(SettledPage(), 0);
    EXPECT_FALSE(Game.CanTap("Play"));

    Game.Tap("ComingSoon");
    EXPECT_TRUE(Game.Shows("Coming soon"));
    EXPECT_EQ(SettledPage(), 0);

    Game.Tap("GameMenu/Home");
    EXPECT_EQ(SettledPage(), 1);
    EXPECT_TRUE(Game.CanTap("Play"));
}

TEST_F(GameMenuTest, AFlickTurnsThePageAndASlowDragSettlesOnTheNearest) {
    struct Gesture {
        float From, To;
        bool IsFlick;
        int Page;
    };
    // Each gesture starts on the page the one before it left, so the order matters. The slow drag
    // over 0.3 of the width falls back to page 1, while a flick over 0.2 turns to page 0, where a
    // second has nowhere to go.
    const Gesture gestures[] = {{0.6f, 0.4f, true, 1}, {0.3f, 0.6f, false, 1}, {0.4f, 0.6f, true, 0},
                                {0.4f, 0.6f, true, 0}, {0.9f, 0.2f, false, 1}, {0.2f, 0.9f, false, 0},
                                {0.6f, 0.4f, true, 1}};
    for (const auto& [from, to, isFlick, page] : gestures) {
        Game.Drag(Point(from, 0.55f), Point(to, 0.55f), isFlick ? 0.1f : 0.6f, isFlick);
        EXPECT_EQ(SettledPage(), page) << from << " to " << to;
    }
}

TEST_F(GameMenuTest, TheBlockerStopsTapsAndSwipes) {
    Systems().GameMenuSystem().SetBlockerState(true);
    EXPECT_EQ(Game.Buttons(), std::vector<std::string>());
    // Without the blocker a slow drag like this one turns to page 0.
    Game.Drag(Point(0.2f, 0.5f), Point(0.9f, 0.5f));
    EXPECT_EQ(SettledPage(), 1);
}

TEST_F(GameMenuTest, WithoutLivesThePlayButtonOffersSomeAndAsksForNoAd) {
    Lives().DeductLives(Lives().LivesCount());
    Game.Tap("Play");
    EXPECT_TRUE(Game.IsOpen(Views::LivesPopup));
    EXPECT_TRUE(Ads.Requests.empty());
}

TEST_F(GameMenuTest, HomeIsWholeAfterAReload) {
    Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
    Systems().Reload();
    Game.Until([this] { return RaisedLevel() == 7 && Game.CanTap("Play"); }, "a whole home");
}

} // namespace
} // namespace velkit

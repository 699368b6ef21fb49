#pragma once

#include "Velkit/GameplayHud/Stars/BaseStarView.h"
#include "Velkit/LevelEnd/Badges/CompletionBadges.h"
#include "Velkit/LevelEnd/Panels/BaseLevelCompleteView.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "support/LevelBuilder.h"
#include "support/LevelLoopTest.h"

namespace velkit {

/// Answers every rewarded ad at once, as the test has set it to.
struct ScriptedAds : RefusingAds {
    bool Rewards = true;
    std::vector<std::string> Placements;

    bool ShowRewardedAd(const AdData& data) override {
        const bool isRewarded = !data.Placement.empty();
        if (isRewarded) {
            Placements.push_back(data.Placement);
        }
        Invoke(data.CallBack, isRewarded && Rewards);
        return isRewarded && Rewards;
    }
};

/// Plays the screens around a level by touches. The first levels have a board with room for seven wrong moves.
class LevelScreensTest : public GameTest {
protected:
    LevelScreensTest() {
        LevelBuilder board(4, 7);
        LevelBuilder::Cells wall;
        for (int row = 6; row >= 0; --row) {
            board.Arrow({{1, row}, {0, row}});
            wall.push_back({3, row});
        }
        puzzle::QuivarnLevelData level = board.Arrow(wall);
        level.LevelTime = 100;
        level.LevelMoves = 12;
        level.SecondaryRewardData.RewardAmount = 2.5f;
        for (int number = 1; number <= 4; ++number) {
            UseBoard(number, level);
        }
    }

    /// Opens the game on the second level, the first that ends in a screen.
    void Start(int coins = 0) {
        Preset("CurrentLevel", 1);
        Preset("PreDefinedLevel", 1);
        Preset("Coins", coins);
        Game.Launch();
        Systems().Set<IAdSystem>(Ads);
        Game.UntilBoardReady();
    }

    /// The shipped map needs stars, so another mode is played without one.
    void StartIn(std::string_view mode) {
        Game.Configure("LevelSystem", fmt::format(R"({{"LevelType": "{}"}})", mode));
        Game.Configure("MetaSystem", R"({"Meta": "NoMeta"})");
        Start();
    }

    void Blunder(int times) {
        for (int i = 0; i < times; ++i) {
            Game.Blunder();
        }
    }

    void Win(int stars) {
        Blunder(3 - stars);
        Game.Solve();
        UntilWinShown();
    }

    void RunOutOfStars() {
        Blunder(3);
        UntilStill(Views::Revive);
    }

    /// Closes the revive screen, through whatever it warns of, and counts the taps.
    int Decline() {
        int taps = 0;
        for (; Game.IsOpen(Views::Revive); ++taps) {
            Game.Tap("Revive/Close");
            Game.Until([this] { return !Game.IsOpen(Views::Revive) || IsStill(ViewNode(Views::Revive)); },
                       "the revive to close or show its warning");
        }
        return taps;
    }

    /// Waits until the level-complete screen is open, and its panel and its badge have played their entrances.
    /// The rays and sparkles that turn behind the badge loop for as long as the screen shows, and are not waited for.
    void UntilWinShown() {
        Game.Until(Views::LevelComplete);
        Game.Until(
            [] {
                const Node& screen = ViewNode(Views::LevelComplete);
                return HasPlayed(screen.FindInChildren<BaseLevelCompleteView>()->GetNode()) &&
                       HasPlayed(screen.FindInChildren<BaseLevelCompletionBadge>()->GetNode());
            },
            "the level-complete screen's entrance");
    }

    /// Waits until the view is open and nothing in it is tweened any more.
    void UntilStill(Views view) {
        Game.Until(view);
        Game.Until([&] { return IsStill(ViewNode(view)); }, NameOf(view) + " to come to rest");
    }

    /// Whether the node's own animation, if it has one, has played to its end.
    static bool HasPlayed(const Node& node) {
        const Animator* animator = node.TryGet<Animator>();
        return !animator || !animator->IsActiveAndEnabled() || animator->NormalizedTime() >= 1;
    }

    /// Whether nothing shown at or under the node is being tweened. Animators are left out: a looping one never
    /// ends, and those that matter are waited for by name.
    static bool IsStill(const Node& node) {
        const auto isTweened = [](const Node& shown, const auto& self) -> bool {
            if (!shown.IsActiveInHierarchy()) {
                return false;
            }
            if (tween::IsTweening(shown) ||
                std::ranges::any_of(shown.Components(), [](const auto& part) { return tween::IsTweening(*part); })) {
                return true;
            }
            return std::ranges::any_of(shown.Children(), [&](const Node* child) { return self(*child, self); });
        };
        return !isTweened(node, isTweened);
    }

    void ExpectPlaying(int levelNumber) {
        Game.ReachBoard();
        EXPECT_TRUE(Game.Shows(fmt::format("LVL {}", levelNumber))) << Game.Describe();
        EXPECT_EQ(Systems().LevelSystem().ActiveLevelForView(), levelNumber);
    }

    /// The stars that are lit in the HUD, once they have settled.
    int HudStars() {
        const auto stars = [] { return ViewNode(Views::GameplayView).FindAllInChildren<BaseStarView>(); };
        Game.Until(
            [&] {
                return std::ranges::all_of(stars(), [](const BaseStarView* star) { return IsStill(star->GetNode()); });
            },
            "the HUD's stars to settle");
        int lit = 0;
        for (int star = 1; star <= 5; ++star) {
            lit += Game.IsShown(fmt::format("GameplayView/Star{}/Fill", star));
        }
        return lit;
    }

    static Node& ViewNode(Views view) { return Systems().UISystem().GetView(view).GetNode(); }
    static Node& Find(std::string_view name) { return *Ref<Node>(Node::Root().FindDescendant(name)); }
    static BaseLivesSystem& Lives() { return Systems().LivesSystem(); }
    static int Coins() { return Systems().CurrencySystem().GetCurrency(CurrencyType::Coin); }

    ScriptedAds Ads;
};

} // namespace velkit

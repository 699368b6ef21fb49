/*
 * Builds the saga's home page on the common frame: a star counter, a play button with a tick and a
 * streak badge, and a banner for a completed zone. The builder fills the refs for the view and
 * gives the animated parts their named states, while playing them is left to others. Those parts
 * start hidden.
 */
#include "Velkit/MainMenu/Saga/SagaMainMenuView.h"
#include "Velkit/MainMenu/Saga/SagaPlayButton.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// The badge stands on the play button. When the streak grows, its name floats up and a bolt strikes the medal.
ui::Node& AddStreak(ui::Node& button, SagaMainMenuViewRefs& refs) {
    auto& streak = ui::Box(button, "StreakPlace").Size(560, 150).At(Anchor::Top, {0, 72}, Anchor::Center);
    refs.StreakBase = widgets::StreakBadge(streak);
    refs.ZapStreakInfoButton = ui::AddButton(streak, "StreakInfo").Stretch({0, -16, -96, 16});
    widgets::GlyphBadge(*refs.ZapStreakInfoButton, "icons/info", UIColor::Blue, 80).At(Anchor::Right, {0, -16});

    auto& title = widgets::Headline(streak, Key::Common_Streak, UIColor::Blue, 88).Wide(400).At(-330, 150).Hidden();
    // The title pops to full size in 0.35 seconds, stays until 2.1 and is back at nothing by 2.4,
    // climbing 70 over the whole time. It begins and ends at scale 0, so it neither appears nor
    // goes with a jump.
    title.Add<Animator>().AddState("Rise", Clip()
                                               .Scale(title, {{0, 0}, {0.35f, 1, Ease::OutBack}, {2.1f, 1}, {2.4f, 0}})
                                               .MoveY(title, {{0, -40}, {2.4f, 30, Ease::OutQuad}}));
    refs.StreakTitleAnimation = title;

    auto& bolt = widgets::Picture(streak, "common/powerup_zap", 200).At(-205, 0).Hidden();
    // The bolt drops 320 in 0.18 seconds, speeding up as it falls, then swells to 1.8 times its
    // size. It is opaque from 0.08 to 0.25 seconds and has faded out by 0.5, when the swelling
    // ends.
    bolt.Add<Animator>().AddState("Strike", Clip()
                                                .MoveY(bolt, {{0, 320}, {0.18f, 0, Ease::InQuad}})
                                                .Scale(bolt, {{0.18f, 1}, {0.5f, 1.8f, Ease::OutQuad}})
                                                .Fade(bolt, {{0, 0}, {0.08f, 1}, {0.25f, 1}, {0.5f, 0}}));
    refs.StreakBoltAnimation = bolt;
    return streak;
}

void AddPlayButtonFace(SagaMainMenuViewRefs& refs) {
    BaseButton& button = *refs.StartButton;
    button.Label = button.AddStyledText(widgets::Label(button.Face(), Key::Common_Play, {.Size = textsize::Title}));
    button.Label->Size(680, 128).At(0, 38);
    refs.CurrentLevel = button.AddStyledText(widgets::Label(button.Face(), {Key::Common_LevelText, {1}}, {.Size = 60}));
    refs.CurrentLevel->Size(400, 80).At(0, 0);

    auto& tick = widgets::Picture(button, "common/tick", 128).At(Anchor::TopRight, {-28, -20}, Anchor::Center);
    // AddStreak runs while this argument is put together: it fills the streak's fields in refs and
    // returns the node that the play button takes as StreakObj.
    refs.PlayButton = button.Add<SagaPlayButton>(SagaPlayButtonRefs{
        .Button = button,
        .SubText = refs.CurrentLevel,
        .CompletedObj = tick,
        .StreakObj = AddStreak(button, refs),
    });
}

Animator& AddZoneBanner(ui::Node& root) {
    auto& place = ui::Box(root, "ZoneCompleted").Size(1000, 260).At(0, 760).Hidden();
    // The clips scale this inner box, while the animator and the hidden state belong to the place
    // around it, which keeps its own scale.
    auto& banner = ui::Box(place, "Banner").Stretch();
    widgets::Rays(banner, 720).At(0, 120);
    widgets::Stars(banner, 220, true).At(0, 190).SetStars(3);
    widgets::Banner(banner, Key::Common_Unlocked, UIColor::Purple, {920, 230});
    widgets::Sparkles(banner, 900);
    // Idle has no clip and moves nothing. Show grows the banner in 0.4 seconds, and Hide takes it
    // back to scale 0 in 0.28, so the banner can't be seen after that even while its place is
    // active.
    return place.Add<Animator>()
        .AddState("Idle")
        .AddState("Show", Clip().Scale(banner, {{0, 0}, {0.4f, 1, Ease::OutBack}}))
        .AddState("Hide", Clip().Scale(banner, {{0, 1}, {0.28f, 0, Ease::InBack}}));
}

void BuildSagaMainMenu(ui::Node& root, SagaMainMenuViewRefs& refs) {
    // Has to come first: it makes the header, the reward animator and the start button that the
    // steps below dereference.
    widgets::HomePageFrame(root, refs);
    StarsCurrencyView& stars = widgets::StarsCounter(*refs.Header, 280);
    // As a child of the header, the counter moves in and out with it.
    stars.Root().At(Anchor::BottomLeft, {space::Margin - 8, 8});
    refs.LevelSystemCurrencyView = stars;
    // The frame made the animator before there was a star counter, so the icon is handed over
    // here.
    refs.RewardAnimationController->SetStarIcon(stars.Root().Icon);
    AddPlayButtonFace(refs);
    refs.ZoneCompleted = AddZoneBanner(root);
}

const ViewTemplate<SagaMainMenuView> Registration{Views::SagaMainMenu, BuildSagaMainMenu};

} // namespace
} // namespace velkit

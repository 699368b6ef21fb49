/*
 * Builds the node tree of a round level button and fills the refs through which the view later
 * reaches its parts. SagaLevelView::Create runs BuildSagaLevelButton first, then adds the press
 * states, the impact controller and the star row to the medal, in that order, since the controller
 * takes the press component and every landing takes the controller. The landing clips lie idle
 * until SagaLevelView::PlayStarAnimation triggers them.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/Saga/Map/SagaLevelView.h"
#include "Velkit/Meta/Saga/Map/StarImpactController.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/Theme/ThemeData.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {
namespace {

constexpr float Diameter = 212;
constexpr float Lip = 14;
constexpr float StarFallSeconds = 0.18f;

// The halo is 212 + 80 = 292 across, wider than the medal so that it shows around it. Its tint is
// set in a theme callback rather than once, because a dark theme needs a far fainter white (0.14)
// than a light one (0.85).
ui::Node& AddHalo(ui::Node& medal) {
    auto& halo = ui::AddPanel(medal, {.Radius = ui::FullyRound}).Named("Halo").Size(Diameter + 80);
    widgets::Themed(halo, [&halo](const ThemeData& theme) {
        halo.SetTint(colors::White.WithAlpha(theme.IsDark() ? 0.14f : 0.85f));
    });
    ui::AddPanel(halo, {.Tint = Color::Hex(0xFFCB45), .Radius = ui::FullyRound, .Stroke = 6}).Stretch(-2);
    return halo;
}

/// The star falls on to the button, which flinches, with a note that rises from star to star.
void AddLanding(ui::Image& star, SoundType note, StarImpactController& impact) {
    // The burst hangs on the star's parent, not on the star, so that the star's own scaling,
    // turning and fading leave the sparks alone. It does not play on enable; the landing event
    // starts it.
    auto& burst = ui::Box(*star.Parent(), "Burst")
                      .Add<ParticleSystem>(ParticleEffect{.Picture = "particles/spark",
                                                          .PlayOnEnable = false,
                                                          .Duration = 0,
                                                          .Burst = 8,
                                                          .Lifetime = {0.3f, 0.5f},
                                                          .Speed = {300, 560},
                                                          .Size = {36, 56},
                                                          .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFFA91F)},
                                                          .FollowNode = true,
                                                          .Drag = 4,
                                                          .SizeOverLife = {1, 1, 0}});
    // The star starts at three times its size, turned by 70 and unseen. It is opaque at 0.08 s,
    // upright and smallest (0.85) at 0.18 s, and back at full size at 0.32 s. The note, the
    // button's flinch and the sparks share that 0.18 s with the keys, so changing StarFallSeconds
    // moves them together; it must stay below 0.28 s, where the button goes back to its default.
    const Clip fall = Clip()
                          .Scale(star, {{0, 3}, {StarFallSeconds, 0.85f, Ease::InQuad}, {0.32f, 1, Ease::OutBack}})
                          .Rotate(star, {{0, 70}, {StarFallSeconds, 0}})
                          .Fade(star, {{0, 0}, {0.08f, 1}})
                          .Event(StarFallSeconds,
                                 [note, &impact, &burst] {
                                     Systems().SoundSystem().PlaySoundEffect(note);
                                     impact.PlayImpactAnimation();
                                     burst.Play();
                                 })
                          .Event(0.28f, [&impact] { impact.PlayDefaultAnimation(); });
    // The state's name is also the trigger that PlayStarAnimation sets, so the two strings must
    // stay equal.
    star.Add<Animator>().AddState("Idle").AddState("StarIn", fall, {.Then = "Idle"});
}

} // namespace

void BuildSagaLevelButton(ui::Node& root, SagaLevelButtonRefs& refs) {
    refs.FillBar = SagaFillBar::Create(root);
    auto& medal = ui::Box(root, "Medal").Size(Diameter, Diameter + Lip);
    refs.Medal = medal;
    refs.GoldenBase = AddHalo(medal);
    // Slightly wider than the face, 212 + 12 = 224, and moved by -14 / 2 - 2 = -9, because the
    // medal is taller than the face by the lip.
    refs.WhiteBase = widgets::Plate(medal, Role::Faint).Named("Ground").Size(Diameter + 12).At(0, -Lip / 2 - 2);

    auto& button = medal.AddChild<BaseButton>("Level").Stretch();
    button.Build(Surface::Locked, {.Radius = ui::FullyRound, .Lip = Lip});
    button.Label = button.AddStyledText(widgets::Label(button.Face(), "", {.Size = 92}).Stretch({28, 0}));
    refs.Button = button;
    refs.ParticlesParent = widgets::Sparkles(medal, Diameter + 150);
}

SagaLevelView& SagaLevelView::Create(Node& cell) {
    return Instantiate<SagaLevelView, ui::Node>(cell, "LevelView", [](ui::Node& root, SagaLevelView& view) {
        // Has to run first: the medal, the button and its label, which the next steps dereference,
        // are set in here.
        BuildSagaLevelButton(root.Stretch(), view._refs);
        ui::Node& medal = *view._refs.Medal;
        BaseButton& button = *view._refs.Button;
        auto& flinch = medal.Add<CircleButtonPressed>(widgets::AddButtonStates(medal, button, button, Lip));
        auto& impact = medal.Add<StarImpactController>(flinch, *button.Label);

        view._stars = widgets::Stars(medal, 112, true).At(0, 126);
        const SoundType notes[] = {SoundType::Star1LevelComplete, SoundType::Star2LevelComplete,
                                   SoundType::Star3LevelComplete};
        // The loop runs over the notes, so the row must have at least three places and three
        // stars.
        for (std::size_t index = 0; index < std::size(notes); ++index) {
            widgets::SetRole(*view._stars->Places.at(index), Role::LockedLip);
            AddLanding(*view._stars->Stars.at(index), notes[index], impact);
        }
    });
}

} // namespace velkit

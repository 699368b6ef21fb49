/*
 * Builds the node trees and animation clips of the three completion badges. Each `Create` hangs
 * the pictures under a root, records their motion in clips, and stores the animator in the badge.
 * The badge's `Show` later picks a clip by its state name, so the names here and the triggers
 * there must match. Clips and their events hold on to nodes and particle systems of the same
 * badge.
 */
#include "Velkit/LevelEnd/Badges/CompletionBadges.h"
#include "Velkit/LevelEnd/Festive.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// The sky is the same in both themes.
constexpr Color EmptyStar = Color::Hex(0x231F66);
// With the gap below, the stars land at 0.4, 0.72 and 1.04 seconds.
constexpr float FirstLanding = 0.4f;
constexpr float BetweenLandings = 0.32f;
constexpr float FallSeconds = 0.22f;
// Indexed by the star's place, so the order must follow the row from its first star to its third.
constexpr std::array LandingSounds{StarImpact::PlayStarOneSound, StarImpact::PlayStarTwoSound,
                                   StarImpact::PlayStarThreeSound};

/// Rays and a glow, which a clip opens out.
ui::Node& AddHalo(Node& parent, float size) {
    auto& halo = ui::Box(parent, "Halo").Size(size).At(0, 0);
    widgets::Rays(halo, size * 1.25f, widgets::GoldenLight.WithAlpha(0.45f));
    widgets::Glow(halo, size, widgets::GoldenLight.WithAlpha(0.7f));
    widgets::Sparkles(halo, size * 0.72f);
    return halo;
}

/// The star swoops in from in front of the screen, and lands with a bounce and a burst.
void Stamp(Clip& clip, ui::Image& star, ParticleSystem& burst, int index) {
    const float landing = FirstLanding + BetweenLandings * static_cast<float>(index);
    // The fall ends at the landing, so the first star sets off at 0.18 seconds, the second at 0.5
    // and the third at 0.82.
    const float start = landing - FallSeconds;
    // The star begins at three times its size, is pressed to 0.85 as it lands, and settles at 1
    // after another 0.3 seconds. The turn ends at the same moment as the fall.
    clip.Scale(star, {{start, 3}, {landing, 0.85f, Ease::InQuad}, {landing + 0.3f, 1, Ease::OutBack}})
        .Rotate(star, {{start, -70}, {landing, 0, Ease::InQuad}})
        .Fade(star, {{start, 0}, {start + 0.12f, 1}})
        .Event(landing, [&burst, index] {
            // Held by reference and played on landing, so the burst must live as long as the clip.
            burst.Play();
            LandingSounds.at(index)();
        });
}

} // namespace

StarsCompletionBadge& StarsCompletionBadge::Create(Node& parent) {
    return Instantiate<StarsCompletionBadge, ui::Node>(
        parent, "Badge", [](ui::Node& root, StarsCompletionBadge& badge) {
            auto& halo = AddHalo(root.Size(1280, 560), 1500);
            StarRow& row = widgets::Stars(root, 520, true);
            std::vector<ParticleSystem*> bursts;
            for (int index = 0; index < 3; ++index) {
                row.Places[index]->SetShown(false);
                ui::AddImage(*row.Places[index], "common/star_empty", {.Tint = EmptyStar}).Stretch();
                // Stars start out invisible, and a clip fades in just the ones it stamps. After a
                // win of one star the other two therefore stay unseen, and their empty places
                // show.
                row.Stars[index]->SetAlpha(0);
                // Hung on the star's parent and not on the star, whose fading, scaling and turning
                // would otherwise carry over to the burst.
                bursts.push_back(&widgets::StarBurst(*row.Stars[index]->Parent()));
            }

            badge._animator = root.Add<Animator>().AddState("Idle");
            // One clip for each possible result. The clip for two stars stamps indexes 0 and 1.
            for (int count = 1; count <= 3; ++count) {
                Clip clip;
                for (int index = 0; index < count; ++index) {
                    Stamp(clip, *row.Stars[index], *bursts[index], index);
                }
                // The moment when the last star of this clip lands: 0.4 for one star, 1.04 for
                // three.
                const float last = FirstLanding + BetweenLandings * static_cast<float>(count - 1);
                // The row pops up, rests until the last landing, then swells briefly as if struck.
                // The halo opens wider for a better win: to 0.6, 0.8 or 1 for one, two or three
                // stars.
                clip.Scale(row,
                           {{0, 0.6f}, {0.25f, 1, Ease::OutBack}, {last, 1}, {last + 0.1f, 1.07f}, {last + 0.35f, 1}})
                    .Scale(halo,
                           {{FirstLanding, 0}, {last + 0.4f, 0.4f + 0.2f * static_cast<float>(count), Ease::OutBack}});
                // Gives "1star", "2star" and "3star", the very names that
                // `StarsCompletionBadge::Show` fires.
                badge._animator->AddState(fmt::format("{}star", count), clip);
            }
        });
}

BasicFullScreenCompletionbadge& BasicFullScreenCompletionbadge::Create(Node& parent) {
    return Instantiate<BasicFullScreenCompletionbadge, ui::Node>(parent, "Badge", [](ui::Node& root, auto& badge) {
        auto& halo = AddHalo(root.Size(1280, 560), 1400);
        // Left without a picture here: `Show` puts the drawn prize into each image of
        // `_imagesToReplace`.
        auto& prize = ui::AddImage(root, {});
        auto& burst = widgets::StarBurst(root);
        badge._imagesToReplace = {prize};
        badge._levelCompleteIconSprites = {"levelend/trophy", "levelend/medal", "levelend/target"};
        // The prize grows while it swings from -25 degrees past upright to 6 and back to 0. The
        // burst goes off at 0.25 seconds, while the prize is still growing.
        const Clip arrival = Clip()
                                 .Scale(prize, {{0, 0}, {0.45f, 1, Ease::OutBack}})
                                 .Rotate(prize, {{0, -25}, {0.35f, 6}, {0.6f, 0}})
                                 .Scale(halo, {{0.2f, 0}, {0.7f, 1, Ease::OutBack}})
                                 .Event(0.25f, [&burst] {
                                     burst.Play();
                                     StarImpact::PlayStarThreeSound();
                                 });
        badge._animator = root.Add<Animator>().AddState("Idle").AddState("NoStarAnim", arrival);
    });
}

CrownCompletionBadge& CrownCompletionBadge::Create(Node& parent) {
    return Instantiate<CrownCompletionBadge, ui::Node>(
        parent, "Badge", [](ui::Node& root, CrownCompletionBadge& badge) {
            auto& crown = widgets::Showcase(root.AsColumn(), "common/crown", 340);
            badge._affirmationText = widgets::Title(root, "");
            const Keyframes pop{{0.1f, 0}, {0.5f, 1, Ease::OutBack}};
            // There is no "Idle" state before this one, and this badge's `Show` sets the text
            // without firing a trigger.
            badge._animator = root.Add<Animator>().AddState("Arrive", Clip().Scale(crown, pop));
        });
}

} // namespace velkit

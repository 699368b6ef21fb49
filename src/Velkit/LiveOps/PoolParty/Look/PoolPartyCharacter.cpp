/*
 * Builds the pool party's shared pictures and motions. Seasonal images start without a sprite and
 * get one from the follower added to them, which paints them again when the theme changes.
 * PoolPrize combines these images with a board, coins and sparkles into one scene.
 */
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {

// The pointer to member says which sprite to take, such as Island for the raft, and is applied to
// whichever look the follower is painting.
ui::Image& widgets::PoolPicture(Node& parent, Sprite PoolPartySeasonalThemeConfigs::*picture, Vec2 size) {
    auto& image = ui::AddImage(parent, {}).Size(size);
    image.Add<PoolPartySeasonFollower>(
        [&image, picture](const PoolPartySeasonalThemeConfigs& look) { image.SetSprite(look.*picture); });
    return image;
}

ui::Image& widgets::PoolMascot(Node& parent, float size) {
    constexpr float SmallestThatSways = 200;
    auto& mascot = ui::AddImage(parent, {}).Named("Mascot").Size(size);
    mascot.Add<PoolPartyCharacter>(mascot);
    // A mascot of exactly 200 still sways. The one on the prize is 380.
    if (size >= SmallestThatSways) {
        // Begins and ends at -4, so the loop has no visible seam.
        mascot.Add<Animator>().AddState("Sway", Clip().Rotate(mascot, {{0, -4}, {1.1f, 4}, {2.2f, -4}}).Loop());
    }
    return mascot;
}

ui::Node& widgets::PoolPrize(Node& parent, bool withRipples) {
    auto& prize = ui::Box(parent, "Prize").Size(880, 640);
    if (withRipples) {
        // At 0.7 rings a second, each living 3 s, about two are visible at a time. They are added
        // first, to lie behind the raft.
        ui::Box(prize, "Ripples")
            .At(0, -190)
            .Add<ParticleSystem>(ParticleEffect{.Picture = "poolparty/ripple",
                                                .Looping = true,
                                                .PerSecond = 0.7f,
                                                .Lifetime = 3,
                                                .Size = 1150,
                                                .Colors = {{1, 1, 1, 0.5f}},
                                                .FollowNode = true,
                                                .SizeOverLife = {0.72f, 1},
                                                .ColorOverLife = Gradient::FadeOut()});
    }
    PoolPicture(prize, &PoolPartySeasonalThemeConfigs::Island, {880, 360}).At(Anchor::Bottom);
    // The pivot at the bottom makes the mascot sway about its feet instead of its middle.
    PoolMascot(prize, 380).At(-180, 40).PivotAt(Anchor::Bottom);
    ui::AddPanel(prize, {.Tint = Color::Hex(0x9A5B25), .Radius = 8}).Size(28, 240).At(190, 70);
    auto& board = ui::AddImage(prize, "poolparty/prize_board").Size(400, 155).At(190, 210).Turned(-4);
    Label(board, Key::Common_GrandPrize, {.Size = 46, .Ink = ink::White}).Size(300, 54).At(0, 40);
    // Read once, while the scene is built, so the board does not follow later changes.
    const int amount = Systems().LiveOpsSystem().Get<PoolPartySystem>().TotalReward();
    FaceLabel(board, std::to_string(amount), UIColor::LightOrange, 68).Size(330, 80).At(0, -12);
    Picture(prize, "common/coins_5", 320).At(150, -20);
    Sparkles(ui::Box(prize).At(160, 0), 360);
    return prize;
}

void widgets::Bob(Node& node, float seconds) {
    // With 3 seconds, the node rises from -8 to 8 by 1.5 s and is back at -8 at 3 s, where the
    // loop joins.
    node.Add<Animator>().AddState("Bob", Clip().MoveY(node, {{0, -8}, {seconds / 2, 8}, {seconds, -8}}).Loop());
}

} // namespace velkit

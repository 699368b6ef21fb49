/*
 * Pops a coin up with a burst of glitter, driven by a single animator clip. Create builds the
 * glitter, the hidden coin and the animator under one node; PlayCoinAnimation then moves that node
 * and triggers the clip, which falls back to an empty idle state.
 */
#include "puzzle/render/effects/GoldenArrowCoinAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/render/BoardOrder.h"
#include "puzzle/render/ParticleLayer.h"

namespace puzzle {
namespace {

constexpr float CoinSize = 1.3f;

// Does not play when enabled, because the clip's first event starts it.
ParticleEffect Glitter() {
    return {.Picture = "particles/spark",
            .PlayOnEnable = false,
            .Duration = 0.05f,
            .Burst = 12,
            .StartRadius = 0.3f,
            .Lifetime = {0.25f, 0.4f},
            .Speed = {3, 7},
            .Size = {0.35f, 0.7f},
            .Colors = {Color::Hex(0xFFCB45), Color::Hex(0xFFA91F)},
            .Drag = 0.97f,
            .SizeOverLife = {1, 1, 0}};
}

/// Short, because the coin goes back to the pool with its arrow.
Clip PopAndSpin(Node& coin, ParticleSystem& glitter) {
    // The coin turns by narrowing, not by rotating: it swells to 1.15 at 0.1 seconds, is 0.15 wide
    // at 0.17, full again at 0.25 and gone at 0.4.
    return Clip()
        .Event(0.0f, [&glitter] { glitter.Play(); })
        .Move(coin, {{0, {0, 0, 0}}, {0.4f, {0, 0, 1.4}, Ease::OutCubic}})
        .Scale(coin,
               {{0, 0}, {0.1f, 1.15, Ease::OutBack}, {0.17f, {0.15, 1.05, 1}}, {0.25f, 1}, {0.4f, 0, Ease::InBack}});
}

} // namespace

GoldenArrowCoinAnimation& GoldenArrowCoinAnimation::Create(Node& parent) {
    return Instantiate<GoldenArrowCoinAnimation>(parent, "CoinAnimation", [](Node& node, auto& animation) {
        auto& glitter = AddParticleLayer(node, "Glitter", 0, Glitter());

        Node& coin = node.AddChild("Coin");
        coin.SetLocalEuler({90.0f, 0.0f, 0.0f});
        // Starts at zero, where the clip also ends, so the coin stays hidden while idle.
        coin.SetLocalScale(0.0f);
        coin.Add<SpriteRenderer>("common/coin", Vec2(CoinSize)).SetSortingOrder(BoardOrder::Coin);

        animation._animator =
            node.Add<Animator>().AddState("Idle").AddState("CoinAnim", PopAndSpin(coin, glitter), {.Then = "Idle"});
    });
}

void GoldenArrowCoinAnimation::PlayCoinAnimation(Vec3 startPos) {
    GetNode().SetPosition(startPos);
    _animator->SetTrigger("CoinAnim");
}

} // namespace puzzle

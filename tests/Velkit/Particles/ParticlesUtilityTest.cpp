/*
 * Checks the helpers that size, time and steer particle effects, and the handler that reports when
 * an effect has stopped. The path duration helper also serves as the clock of the firework test,
 * which uses it to find the moment of the highest point.
 */
#include "Velkit/Particles/ParticlesUtilitySystem.h"

#include "Velkit/Particles/ParticleHandler.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace velkit {
namespace {

using namespace ParticlesUtilitySystem;
using ParticlesUtilityTest = EngineTest;

TEST_F(ParticlesUtilityTest, SizesFollowTheZoomAndDurationsThePath) {
    // Zoom 15 lies halfway between 10 and 20, so the size is halfway between 1 and 3; beyond
    // either end the size is held. An empty zoom range has no halfway point and gives the smaller
    // size.
    EXPECT_EQ(GetAdjustedSize(5, {1, 3}, {10, 20}), 1);
    EXPECT_EQ(GetAdjustedSize(15, {1, 3}, {10, 20}), 2);
    EXPECT_EQ(GetAdjustedSize(25, {1, 3}, {10, 20}), 3);
    EXPECT_EQ(GetAdjustedSize(25, {1, 3}, {10, 10}), 1);

    // The legs measure 5 and 6, so speed 2 takes 5.5 seconds; with the limits switched on, that is
    // cut to 4.
    const Vec3 path[] = {{0, 0, 0}, {3, 0, 4}, {3, 0, 10}};
    EXPECT_EQ(CalculatePathDuration(path, 2, false), 5.5f);
    EXPECT_EQ(CalculatePathDuration(path, 2, true, {1, 4}), 4);
}

TEST_F(ParticlesUtilityTest, AMidPointSwaysToEitherSide) {
    std::set<float> sides;
    // Both sides must turn up within the draws; thirty make a run on one side very unlikely if the
    // two are equally likely.
    for (int draw = 0; draw < 30; ++draw) {
        const Vec3 middle = GetDeviatedMidPoint({0, 0, 0}, {2, 0, 0}, 1, 1);
        EXPECT_EQ(middle.x, 1);
        sides.insert(middle.z);
    }
    EXPECT_EQ(sides, (std::set{-1.0f, 1.0f}));
}

TEST_F(ParticlesUtilityTest, AFireworkPassesThroughThePaddedBoardAndReportsItsArrival) {
    Node& particle = Node::Root().AddChild("Particle");
    int arrivals = 0;
    // Paddings of a half leave only the board's centre to fly through.
    constexpr float Speed = 13;
    MoveParticleLikeFirework(particle, {0, 2, 0}, {10, 2, 0}, {10, 24}, {1, 1}, 50, 50, Speed, Ease::Linear,
                             [&] { ++arrivals; });
    // Both legs are 13 long (5 across, 12 up the board), so at speed 13 the flight lasts two
    // seconds and half of it ends at the centre.
    const Vec3 path[] = {{0, 2, 0}, {5, 2, 12}, {10, 2, 0}};
    Wait(CalculatePathDuration(path, Speed, false) / 2);
    EXPECT_LT(glm::distance(particle.Position(), Vec3(5, 2, 12)), 0.4f);
    EXPECT_EQ(arrivals, 0);
    Until([&] { return arrivals > 0; }, "the firework's arrival");
    EXPECT_TRUE(Approximately(particle.Position(), {10, 2, 0}));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ParticlesUtilityTest, AReusedHandlerTintsItsEffectAndReportsEachStopOnce) {
    Node& node = Node::Root().AddChild("Burst");
    auto& burst =
        node.Add<ParticleSystem>(ParticleEffect{.PlayOnEnable = false, .Duration = 0.1f, .Burst = 3, .Lifetime = 0.2f});
    auto& handler = node.Add<ParticleHandler>();
    handler.particleColor = {burst};
    std::string heard;
    handler.onComplete.Subscribe(Owner, [&] { heard += "!"; });

    for (const char use : {'a', 'b'}) {
        // Each use replaces the callback of the one before; a leftover would add a second "a"
        // during use b. The callback is heard before onComplete, hence the letter ahead of each
        // "!".
        handler.Initialize({burst, [&, use] { heard += use; }}, colors::Black);
        const std::size_t before = heard.size();
        burst.Play();
        Until([&] { return heard.size() > before; }, "the burst to stop");
    }
    EXPECT_EQ(heard, "a!b!");
    EXPECT_EQ(burst.Effect().Colors, std::vector{colors::Black});
}

} // namespace
} // namespace velkit

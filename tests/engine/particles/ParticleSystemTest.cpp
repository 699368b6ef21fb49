/*
 * Places particle systems on a test stage, lets frames pass and checks them from outside: by
 * living particles, by reports of Stopped and by the vertices recorded. Add counts the reports in
 * Stops, which is not reset within a test, so later expectations build on earlier ones.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Mesh.h"
#include "engine/render/StageTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public StageTest {
protected:
    ParticleSystem& Add(ParticleEffect effect) {
        auto& system = Place<ParticleSystem>({100, 100, 0}, std::move(effect));
        system.Stopped.Subscribe(Owner, [this] { ++Stops; });
        return system;
    }

    // Takes in whatever the stage records, so a test that measures one system must place nothing
    // else that draws.
    static Bounds Drawn() {
        std::vector<Vec3> points;
        for (const Vertex& vertex : Stage::Get().Record().Vertices) {
            points.push_back(vertex.Position);
        }
        return Bounds::Around(points);
    }

    int Stops = 0;
};

TEST_F(ParticleSystemTest, ReportsOnceWhenItsLastLayerHasGoneAndPlaysAgainFromAPool) {
    constexpr float smokeSeconds = 1;
    auto& system = Add({.Duration = 0, .Burst = 5, .Lifetime = 0.2f});
    system.GetNode().AddChild("Smoke").Add<ParticleSystem>(
        ParticleEffect{.Duration = 0, .Burst = 1, .Lifetime = smokeSeconds});
    // Without this the second SetActive(true) would change nothing and the effect would not start
    // over.
    system.Stopped.Subscribe(system, [&] { system.GetNode().SetActive(false); });
    for (int round = 1; round <= 2; ++round) {
        system.GetNode().SetActive(true);
        Step();
        EXPECT_EQ(system.ParticleCount(), 5);
        // After 0.9 s the burst of 0.2 s is long gone but the smoke still lives, so no report yet;
        // at 1.1 s it has died too.
        Wait(smokeSeconds - 0.1f);
        EXPECT_EQ(Stops, round - 1);
        Wait(0.2f);
        EXPECT_EQ(Stops, round);
    }
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndDeactivatingReportsNothing) {
    constexpr float lifetimeSeconds = 0.5f;
    auto& system = Add({.Looping = true, .PerSecond = 20, .Lifetime = lifetimeSeconds});
    // Births and deaths balance once the first particles have lived out their lives.
    Wait(2 * lifetimeSeconds);
    // 20 births a second, each living 0.5 s, keep about 10 alive.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    system.Stop();
    Step();
    EXPECT_TRUE(system.IsPlaying());
    Wait(lifetimeSeconds + 0.1f);
    EXPECT_EQ(Stops, 1);

    system.Play();
    // Deactivating must cut off living particles, or the checks below would prove nothing.
    Until([&] { return system.ParticleCount() > 0; }, "the loop to emit again");
    system.GetNode().SetActive(false);
    // Past the death of the last particle, when a stop would have been reported.
    Wait(lifetimeSeconds + 0.1f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(Stops, 1);
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheCamerasPlaneInTheNodesUnits) {
    View.GetNode().SetPosition({100, 500, 0});
    View.GetNode().SetEuler({90, 0, 0});
    Add({.Burst = 1, .Direction = 90, .Spread = 0, .Lifetime = 2, .Speed = 10, .Size = 4}).GetNode().SetLocalScale(2);
    Step(61);
    // One second at speed 10, doubled by the node's scale, is 20 up the screen, which is +z here.
    EXPECT_LT(glm::distance(Drawn().Center(), {100, 100, 20}), 0.1f);
    EXPECT_LT(glm::distance(Drawn().Size(), {8, 0, 8}), 0.1f);
}

TEST_F(ParticleSystemTest, ATrailCoversTheLastStretchThatItsNodeTravelled) {
    // Size 0 leaves the trail alone to set the bounds: half a second at one unit a frame is 30
    // units, from 60 to 90.
    auto& system = Add({.Burst = 1, .Lifetime = 9, .Size = 0, .FollowNode = true, .Trail = {.Seconds = 0.5f}});
    for (int x = 0; x <= 90; ++x) {
        system.GetNode().SetPosition({x, 100, 0});
        Step();
    }
    EXPECT_NEAR(Drawn().Min.x, 60, 2);
    EXPECT_NEAR(Drawn().Max.x, 90, 2);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    // A copy taken first: the two generators agree afterwards only if the particles drew nothing
    // from the shared one.
    Random untouched = Rng();
    Add({.Burst = 20, .Speed = {1, 5}});
    Step(2);
    EXPECT_EQ(Rng().NextBits(), untouched.NextBits());
}

} // namespace

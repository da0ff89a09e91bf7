/*
 * Checks how ParticleSystem emits, ages, moves, draws and ends its particles. Make gives a system
 * with no rate and a ten-second lifetime, so the particles present are those a test asked for and
 * none dies by accident. Tests then step the system by hand with Simulate, or run engine frames
 * where the clock, object destruction or drawing matters. Expected counts follow from rate times
 * time, and expected values from the fraction of a lifetime that has passed.
 */
#include <gtest/gtest.h>
#include <vector>
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    // A system that emits only when told, with long-lived particles.
    ParticleSystem* Make(const char* name = "Sparks") {
        go = GameObject::Create(name);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startLifetime = 10;
        return ps;
    }
    GameObject* go = nullptr;
};

TEST_F(ParticleSystemTest, EmitCountsRateAndBursts) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
        bool looping;
        float duration;
        float seconds;
        int expected;
    };
    // The one-shot emits for 0.5 s of its 2, so 10 per second gives 5. The looping burst has
    // cycles starting at 0, 0.5 and 1.0 within 1.25 s, so 3 * 4 = 12. The last burst is due at 0.3
    // s, and the run ends at 0.25 s.
    const std::vector<Case> cases = {
        {"rate", 10, {}, true, 1, 1, 10},
        {"rate stops with a one-shot", 10, {}, false, 0.5f, 2, 5},
        {"one burst", 0, {{0, 12}}, false, 1, 2, 12},
        {"a burst every loop", 0, {{0, 4}}, true, 0.5f, 1.25f, 12},
        {"burst mid cycle", 0, {{0.3f, 5}}, true, 1, 0.25f, 0},
    };
    for (const auto& c : cases) {
        auto* ps = Make();
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        ps->looping = c.looping;
        ps->duration = c.duration;
        ps->Play();
        // Adding up 0.05 in floats may end slightly below the target. The small margin keeps that
        // from causing one step too many, so 1 s is 20 steps.
        for (float t = 0; t < c.seconds - 1e-4f; t += 0.05f) ps->Simulate(0.05f);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.name;
        GameObject::DestroyImmediate(go);
    }

    auto* ps = Make();
    ps->maxParticles = 8;
    ps->Emit(5);  // explicit emission works on a system that is not playing
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());
    // Only three of these five fit under maxParticles; the surplus is dropped.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto* ps = Make();
    ps->startLifetime = {0.5f, 1.0f};
    ps->Emit(50);
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    // The total times are 0.49, 0.79 and 1.04 s: before the shortest possible lifetime, inside the
    // range and past the longest. The middle check relies on 50 random lifetimes falling on both
    // sides of 0.79.
    ps->Simulate(0.49f);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->Simulate(0.3f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 50);
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveUnlessCleared) {
    auto* ps = Make();
    ps->rateOverTime = 20;
    ps->startLifetime = 1;
    ps->Play();
    // Half a second at 20 per second emits ten in a single step, and they start ageing with the
    // next one. They are 0.6 s old after the following step and 1.1 s after the last, past their
    // lifetime of 1.
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 10);  // no new ones, the old ones live on
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    ps->Simulate(0.5f);
    ps->Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

// Time runs on while emission is off, and nothing is made up for later. The burst at time 0 has
// passed by the time emission returns, and the duration of 5 keeps a new cycle from bringing it
// again. The sum is 2 from Emit plus 10 * 0.5 = 5 from the rate.
TEST_F(ParticleSystemTest, EmissionSwitchStopsRateButNotExplicitEmits) {
    auto* ps = Make();
    ps->rateOverTime = 10;
    ps->bursts = {{0, 3}};
    ps->duration = 5;
    ps->SetEmissionEnabled(false);
    ps->Play();
    ps->Simulate(1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->Emit(2);
    EXPECT_EQ(ps->particleCount(), 2);
    ps->SetEmissionEnabled(true);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 7);
}

// Ten particles over 0.65 s are 0.065 s apart, at 0, 0.065 and so on up to 9 * 0.065 = 0.585.
// counts[i] is read after frame i + 1, so counts[34] belongs to 0.583 s, just before the last one,
// and counts[35] to 0.6 s.
TEST_F(ParticleSystemTest, EmitOverTimeSpreadsTheCountEvenly) {
    auto* ps = Make();
    ps->EmitOverTime(10, 0.65f);  // the coin shower of a reward popup
    int seen = 0;
    std::vector<int> counts;
    for (int i = 0; i < 60; ++i) {
        engine->Frame();
        counts.push_back(ps->particleCount());
        seen = ps->particleCount();
    }
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(counts[0], 1);                  // the first at once
    EXPECT_EQ(counts[19], 6);                 // 20 frames = 0.333 s: 0.065 s apart, five more
    EXPECT_LT(counts[34], 10);                // the last at 0.585 s, frame 36
    EXPECT_EQ(counts[35], 10);
}

TEST_F(ParticleSystemTest, ParentRunsTheSystemsBelowIt) {
    auto* parent = Make("Effect");
    GameObject* root = go;
    GameObject* child = GameObject::CreateChild(root->node(), "Smoke");
    auto* sub = child->AddComponent<ParticleSystem>();
    // Play reaches the systems on child objects, and so does Stop unless its first argument is
    // false.
    parent->Play();
    EXPECT_TRUE(sub->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(sub->isPlaying());
    parent->Stop();
    EXPECT_FALSE(sub->isPlaying());
}

TEST_F(ParticleSystemTest, GravityAndOverLifetimeCurves) {
    auto* ps = Make();
    ps->startSpeed = 0;
    ps->startLifetime = 2;
    ps->startSize = 0.5f;
    // Both ends of the range are equal, so the random start colour is fixed and can be compared.
    ps->startColor = {Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 1)};
    ps->gravityModifier = 1;
    ps->sizeOverLifetime = Curve::Linear(0, 1, 1, 3);
    ps->alphaOverLifetime = Curve::Linear(0, 1, 1, 0);
    ps->colorOverLifetimeEnd = Color(0, 1, 1, 1);
    ps->Emit(1);
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    const Particle& p = ps->particles().at(0);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4);
    // Velocity is updated before position within a step, so the distance is 9.81 * 0.01 * (1 + 2 +
    // ... + 10) = 9.81 * 0.55. Swapping the two updates would give 0.45.
    EXPECT_NEAR(p.position.y, -9.81f * 0.55f, 1e-3);  // explicit Euler over ten steps
    EXPECT_NEAR(p.size, 0.5f * 2, 1e-5);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5);
    // After 1 s of a 2 s lifetime the fraction is 0.5. The end colour acts as a tint that starts
    // at white and multiplies the start colour: red is 1 * 0.5, while green is 0.5 * 1 and stays
    // at 0.5. A direct blend from start to end colour would give 0.75 for green.
    EXPECT_NEAR(p.color.r, 0.5f, 1e-5);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5);
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    auto* world = Make("World");
    GameObject* worldGo = go;
    auto* local = Make("Local");
    local->simulationSpace = SimulationSpace::Local;
    for (auto* ps : {world, local}) {
        ps->startSpeed = 0;
        ps->Emit(1);
    }
    // The emitters move after the particles exist. A world-space particle keeps its place at the
    // origin; a local one keeps its local position and so goes along to x = 5.
    worldGo->node().SetPosition({5, 0, 0});
    go->node().SetPosition({5, 0, 0});
    world->Simulate(0.1f);
    local->Simulate(0.1f);
    EXPECT_EQ(world->particles()[0].position, Vec3(0));
    EXPECT_EQ(go->node().TransformPoint(local->particles()[0].position), Vec3(5, 0, 0));
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    auto run = [&] {
        // Random numbers come from one shared generator, so it is seeded again before each run.
        // Positions are compared for exact equality, which means that even an added or reordered
        // random draw within Emit has to be the same in both runs.
        Random::InitState(99);
        auto* ps = Make();
        ps->shape = EmitShape::Cone;
        ps->shapeRadius = 0.5f;
        ps->startSpeed = {1, 4};
        ps->startSize = {0.1f, 0.3f};
        ps->startColor = {Color::White(), Color::Red()};
        ps->Emit(20);
        ps->Simulate(0.3f);
        std::vector<Vec3> out;
        for (const auto& p : ps->particles()) out.push_back(p.position);
        GameObject::DestroyImmediate(go);
        return out;
    };
    const auto a = run();
    EXPECT_EQ(a, run());
    for (const Vec3& p : a) EXPECT_GT(p.z, 0);  // the cone opens along +Z
}

TEST_F(ParticleSystemTest, DetachedSystemPlaysOutThenDestroysItsObject) {
    GameObject* enemy = GameObject::Create("Enemy");
    GameObject* fxGo = GameObject::CreateChild(enemy->node(), "DeathFx");
    auto* fx = fxGo->AddComponent<ParticleSystem>();
    fx->looping = false;
    fx->duration = 0.2f;
    fx->rateOverTime = 0;
    fx->bursts = {{0, 15}};
    fx->startLifetime = 0.5f;
    fx->stopAction = StopAction::Destroy;
    Ref<GameObject> fxRef(fxGo);

    fx->Play();
    // Has to come before Destroy, or the effect would still be a child of the enemy and go down
    // with it.
    fxGo->node().SetParent(nullptr);
    GameObject::Destroy(enemy);
    Frames(2);
    EXPECT_TRUE(fxRef);
    EXPECT_EQ(fx->particleCount(), 15);
    EXPECT_TRUE(fx->isPlaying());
    // With the two frames above, 32 frames or about 0.533 s have passed, more than both the
    // duration of 0.2 and the lifetime of 0.5. fx dangles from here on, so only fxRef may be
    // asked.
    Frames(30);  // half a second: the burst has died
    EXPECT_FALSE(fxRef);
}

TEST_F(ParticleSystemTest, UnscaledSystemRunsWhileTimeIsStopped) {
    auto* ps = Make();
    ps->useUnscaledTime = true;
    ps->rateOverTime = 30;
    ps->Play();
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 15);
    Time::SetTimeScale(1);
}

// Counts the world quads a frame hands to the backend.
class CountingRenderer : public Renderer {
public:
    using Renderer::Renderer;
    bool IsNull() const override { return false; }
    bool ReadPixels(Image&) override { return false; }
    size_t worldQuads = 0;

protected:
    // Starts again from zero on each call, so worldQuads describes the latest frame alone. World
    // quads arrive in the same list as the interface's own, and the list may be null.
    void Draw(const FrameData& frame, RenderStats&) override {
        worldQuads = 0;
        if (frame.ui)
            for (const auto& e : *frame.ui) worldQuads += e.quad.space == DrawSpace::World ? 1 : 0;
    }
};

TEST_F(ParticleSystemTest, DrawsOneCameraFacingQuadPerVisibleParticle) {
    auto* renderer = engine->AddModule<CountingRenderer>(engine->platform());
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->node().SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    // The six particles stay at the origin, since their speed is 0, and live long enough for both
    // frames. The camera first faces them from z = -10 and is then put at z = 10 looking away, so
    // the count changes through the camera alone.
    auto* ps = Make();
    ps->startSpeed = 0;
    ps->startSize = 2;
    ps->Emit(6);
    Frames(1);
    EXPECT_EQ(renderer->worldQuads, 6u);
    camGo->node().SetPosition({0, 0, 10});  // behind the camera: nothing to draw
    camGo->node().LookAt({0, 0, 20});
    Frames(1);
    EXPECT_EQ(renderer->worldQuads, 0u);
}

}  // namespace
}  // namespace tl

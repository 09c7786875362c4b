// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "effects/decor/emissive_oscillator.h"
#include "effects/decor/gpu_instancing_test.h"
#include "effects/decor/rotator.h"
#include "effects/decor/world_heart_bar.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/models/mesh_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Runs decorative effects and the particle system in a real engine and checks what they leave on
// materials, transforms and child objects. A test that needs a scene passes a lambda to build,
// which adds the render systems, adds the scene and loads it at once. The test then steps the
// engine by frames or seconds and reads the components. The engine is a fixture member, so each
// test starts with a new one, and components can be looked up only after build.
class DecorTest : public ::testing::Test {
  protected:
    void build(std::function<void(engine::Scene&)> f) {
        engine::addRenderSystems(eng);
        eng.scenes().addScene("S", std::move(f));
        // Index 0 is the scene added just above, since the engine is new. The load finishes before
        // build returns, so pointers set inside the lambda can be used straight after it.
        eng.scenes().loadNow(0);
    }
    // Each call builds a new mesh, so two renderers share only what the test itself gives to both.
    static std::shared_ptr<engine::Mesh> cube() {
        engine::MeshBuilder b;
        return b.box({0, 0, 0}, {1, 1, 1}).build();
    }
    engine::Engine eng;
};

}  // namespace

TEST(EmissiveOscillator, FullCycleEveryTwoSeconds) {
    struct Case {
        double t;
        float value;
    };
    // The values fit 0.5 - 0.5 * sin(pi * t): at t = 0.5 the sine is 1 and the glow 0, at t = 1.5
    // the sine is -1 and the glow 1. The last two rows repeat the first two, which fixes the
    // period.
    const Case cases[] = {{0.0, 0.5f}, {0.5, 0.0f}, {1.0, 0.5f}, {1.5, 1.0f}, {2.0, 0.5f}, {2.5, 0.0f}};
    for (const Case& c : cases) {
        glm::vec4 e = effects::EmissiveOscillator::emissionAt(c.t);
        EXPECT_NEAR(e.r, c.value, 1e-5f) << "t = " << c.t;
        EXPECT_NEAR(e.g, c.value, 1e-5f);
        EXPECT_NEAR(e.b, c.value, 1e-5f);
    }
}

TEST_F(DecorTest, EmissiveOscillatorDrivesItsOwnMaterialOnly) {
    auto shared = std::make_shared<engine::Material>();
    build([&](engine::Scene& s) {
        auto& a = s.createObject("A");
        a.addComponent<engine::MeshRenderer>(cube(), shared);
        a.addComponent<effects::EmissiveOscillator>();
        s.createObject("B").addComponent<engine::MeshRenderer>(cube(), shared);
    });
    eng.run(0.5);  // game time 0.5 s − one frame: the glow is near black
    auto* osc = eng.findFirst<effects::EmissiveOscillator>();
    ASSERT_TRUE(osc->emissiveMaterial);
    EXPECT_NE(osc->emissiveMaterial, shared) << "a material instance of its own";
    // The expected colour comes from the engine's own clock, because a run need not end at exactly
    // 0.5 s.
    const glm::vec4 expect = effects::EmissiveOscillator::emissionAt(eng.time().time());
    EXPECT_NEAR(osc->emissiveMaterial->emission.r, expect.r, 1e-5f);
    EXPECT_NEAR(osc->emissiveRenderer->giEmission.g, expect.g, 1e-5f);
    EXPECT_EQ(shared->emission, glm::vec4(0.0f)) << "the other renderer keeps its look";
}

TEST_F(DecorTest, RotatorTurnsByDirectionTimesSpeedInGameTime) {
    build([](engine::Scene& s) {
        auto& r = s.createObject("R").addComponent<effects::Rotator>();
        r.direction = {0, 1, 0}, r.speed = 90.0f;
    });
    eng.run(1.0);
    auto* r = eng.findFirst<effects::Rotator>();
    // A 90 degree turn about y carries (0, 0, 1) to (1, 0, 0). Here x is the sine of the angle, so
    // stopping 1.5 degrees short still gives 0.9997, within the tolerance.
    const glm::vec3 fwd = r->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(fwd.x, 1.0f, 1e-3f) << "a quarter turn about y in one second";
    eng.time().setTimeScale(0.0f);
    eng.run(1.0);
    // Had it kept turning, the second run would have brought it to 180 degrees, where x is 0.
    EXPECT_NEAR((r->transform().rotation() * glm::vec3(0, 0, 1)).x, 1.0f, 1e-3f)
        << "paused game time stops it";
}

TEST_F(DecorTest, HeartBarWidthAndColourFollowTheHearts) {
    struct Case {
        int hearts, total;
        float fraction;
        glm::vec4 color;
    };
    // The colours come from colorFor, so the table below fixes where they change and not their
    // exact shades.
    const glm::vec4 green = effects::WorldHeartBar::colorFor(1.0f),
                    yellow = effects::WorldHeartBar::colorFor(0.5f),
                    red = effects::WorldHeartBar::colorFor(0.0f);
    EXPECT_NE(green, yellow);
    EXPECT_NE(yellow, red);
    // The pairs 66/65 and 33/32 out of 100 sit on either side of the two colour limits. Negative
    // hearts count as an empty bar, and so does a total of 0, which must not end in a division by
    // zero.
    const Case cases[] = {{3, 3, 1.0f, green},         {66, 100, 0.66f, green},  {65, 100, 0.65f, yellow},
                          {1, 3, 1.0f / 3.0f, yellow}, {33, 100, 0.33f, yellow}, {32, 100, 0.32f, red},
                          {0, 3, 0.0f, red},           {-2, 3, 0.0f, red},       {2, 0, 0.0f, red}};
    effects::WorldHeartBar* bar = nullptr;
    build([&](engine::Scene& s) {
        bar = &effects::WorldHeartBar::build(s, s.createObject("Enemy"), {0, 1, 0});
    });
    for (const Case& c : cases) {
        bar->show(c.hearts, c.total);
        EXPECT_NEAR(bar->fraction(), c.fraction, 1e-6f) << c.hearts << "/" << c.total;
        EXPECT_NEAR(bar->bar->transform().localScale().x, c.fraction, 1e-6f);
        EXPECT_EQ(bar->fill->color, c.color) << c.hearts << "/" << c.total;
    }
}

TEST_F(DecorTest, HeartBarHidesAfterTheLastHit) {
    effects::WorldHeartBar* bar = nullptr;
    build([&](engine::Scene& s) {
        bar = &effects::WorldHeartBar::build(s, s.createObject("Enemy"), {0, 1, 0});
    });
    bar->show(2, 3);
    eng.run(1.0);
    bar->show(1, 3);  // a second hit restarts the wait
    eng.run(1.0);
    // By now 2.0 s have passed since the first hit but 1.0 s since the second, so a wait that was
    // not restarted could have run out. The last check comes 1.6 s after the second hit, which
    // puts the wait between those two times.
    EXPECT_TRUE(bar->background->activeSelf());
    eng.run(0.6);
    EXPECT_FALSE(bar->background->activeSelf());
}

TEST_F(DecorTest, GpuInstancingTestFillsASphereWithColouredChildren) {
    engine::TemplateRegistry::instance().add(
        "Test/Cube", [](engine::Scene& s, engine::Object* parent) -> engine::Object& {
            auto& o = s.createObject("Cube", parent);
            // Built on the first call and shared by all the copies, while each copy gets a
            // material of its own.
            static auto mesh = [] {
                engine::MeshBuilder b;
                return b.box({0, 0, 0}, {1, 1, 1}).build();
            }();
            o.addComponent<engine::MeshRenderer>(mesh, std::make_shared<engine::Material>());
            return o;
        });
    build([](engine::Scene& s) {
        auto& t = s.createObject("Tester").addComponent<effects::GPUInstancingTest>();
        t.prefab = "Test/Cube", t.instances = 200, t.radius = 5.0f;
    });
    eng.frame();
    auto* tester = eng.find("Tester");
    ASSERT_EQ(tester->transform().childCount(), 200);
    // Counts the children whose colour differs from the first child's, so it can reach 199 at
    // most. The -1 in first means no colour has been taken yet; real colours start at 0.
    int distinct = 0;
    glm::vec4 first(-1.0f);
    for (auto* c : tester->transform().children()) {
        EXPECT_LE(glm::length(c->position()), 5.0f + 1e-4f);
        auto* r = c->object().getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r->properties().color.has_value());
        const glm::vec4 col = *r->properties().color;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(col, glm::vec4(0.0f))) &&
                    glm::all(glm::lessThanEqual(col, glm::vec4(1.0f))));
        if (first.r < 0)
            first = col;
        else if (col != first)
            ++distinct;
    }
    EXPECT_GT(distinct, 150) << "each copy gets its own random colour";
}

TEST_F(DecorTest, ParticlesEmitAgeAndStayWithinTheirPool) {
    build([](engine::Scene& s) {
        // With no play on awake and a rate of 0, particles can come only from the explicit emit
        // call below.
        s.createObject("P").addComponent<engine::ParticleSystem>(engine::ParticleSettings{
            .maxParticles = 50,
            .playOnAwake = false,
            .rateOverTime = 0.0f,
            .startLifetime = {1.0f, 1.0f},
        });
    });
    auto* ps = eng.findFirst<engine::ParticleSystem>();
    eng.frame();
    EXPECT_FALSE(ps->isPlaying());
    ps->emit(80);
    EXPECT_EQ(ps->particleCount(), 50) << "never more than the pool";
    eng.run(1.05);
    EXPECT_EQ(ps->particleCount(), 0) << "all lived their one second";
    // At 20 a second, half a second gives 20 * 0.5 = 10 particles, and none has reached its
    // one-second life. The tolerance of 1 allows for frame steps.
    ps->rateOverTime = 20.0f, ps->looping = false, ps->duration = 1.0f;
    ps->play();
    eng.run(0.5);
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    // This is 1.5 s after play: emission ended at 1.0 s, but particles born after 0.5 s are still
    // alive.
    eng.run(1.0);
    EXPECT_FALSE(ps->isPlaying()) << "a one-shot stops after its duration";
    EXPECT_TRUE(ps->isAlive()) << "while its last particles finish";
    EXPECT_TRUE(ps->worldBounds().valid);
}

// SPDX-License-Identifier: MIT
// A saw's route is a closed loop through its points in order, its first leg from where it
// starts; a spike trap whose rest at the bottom is shorter than the warning still runs its cycle.
#include <gtest/gtest.h>

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "hazards/traps/saw_move_arow_box.h"
#include "hazards/traps/spike_trap_d.h"

namespace {

struct Traps : testing::Test {
    engine::Engine e;
    void SetUp() override {
        e.time().setDeterministic(true);
        e.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        e.addSystem<engine::TweenManager>();
        e.scenes().setBuildList({{"Bench", nullptr}});
        e.scenes().loadNow(0);
    }
    engine::Object* mark(glm::vec2 at) {
        engine::Object& o = e.scenes().active().createObject("Mark");
        o.transform().setPosition({at, 0});
        return &o;
    }
};

TEST_F(Traps, ASawRunsItsRouteInOrderAndBackToTheFirstPoint) {
    hazards::SawMoveArowBox* saw = nullptr;
    {
        engine::BuildScope scope(e);
        engine::Object& o = e.scenes().active().createObject("Saw");
        o.transform().setPosition({-5, 0, 0});
        saw = &o.addComponent<hazards::SawMoveArowBox>();
        saw->timeMove = 1.0f;
        saw->point = {mark({0, 0}), mark({4, 0}), mark({4, 3})};
    }
    // At the end of each 1 s leg it stands on the next point: 0, 1, 2, then 0 again.
    const glm::vec2 expected[] = {{0, 0}, {4, 0}, {4, 3}, {0, 0}, {4, 0}};
    for (const glm::vec2& want : expected) {
        e.run(1.0);
        const glm::vec3 at = saw->transform().position();
        EXPECT_NEAR(at.x, want.x, 0.15f);
        EXPECT_NEAR(at.y, want.y, 0.15f);
    }
}

TEST_F(Traps, ASpikeTrapWithAShortRestStillSinksAndRises) {
    hazards::SpikeTrapD* trap = nullptr;
    {
        engine::BuildScope scope(e);
        engine::Object& o = e.scenes().active().createObject("Trap");
        trap = &o.addComponent<hazards::SpikeTrapD>();
        trap->timeMove = 0.2f;
        trap->timeDelayUp = 0.2f;  // under the 0.5 s warning: that wait ends at once
        trap->timeDelayDown = 1.0f;
    }
    engine::Object* spikes = trap->tartget.get();
    ASSERT_NE(spikes, nullptr);
    const float up = trap->transform().position().y + spikes->transform().localPosition().y;
    auto sunk = [&] { return spikes->transform().localPosition().y - trap->poinYStart; };
    e.run(0.21);  // down
    EXPECT_NEAR(sunk(), hazards::SpikeTrapD::kSunkY, 0.03f);
    // The warning came at once; the tips poke out once the spikes are down, and 0.7 s after the
    // warning they rise again.
    e.run(0.2);
    EXPECT_GT(sunk(), hazards::SpikeTrapD::kSunkY + 0.1f);
    EXPECT_LT(sunk(), 0.0f);
    e.run(0.6);
    EXPECT_NEAR(trap->transform().position().y + spikes->transform().localPosition().y, up, 0.02f);
}

}  // namespace

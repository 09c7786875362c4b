// SPDX-License-Identifier: MIT
// However its flames lick and sway, nothing of the wall's fire is drawn further ahead than a
// hair past its front, where it stops burning; and the flames do move.
#include "hazards/chase/fire_wall_look.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace {

TEST(FireWallLook, NoFlameReachesPastWhereItBurnsAndTheFlamesMove) {
    // The level's wall, a narrow one and a wide, tall one.
    const glm::vec2 sizes[] = {{5, 10}, {2, 4}, {9, 18}};
    for (const glm::vec2& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        engine::Engine e;
        e.time().setDeterministic(true);
        e.scenes().setBuildList({{"Bench", nullptr}});
        e.scenes().loadNow(0);
        engine::Object* wall = nullptr;
        {
            engine::BuildScope scope(e);
            wall = &e.scenes().active().createObject("FireBoss3Move");
            wall->transform().setPosition({10, 5, 0});
            hazards::FireWallLook::Build(*wall, size);
        }
        const float limit = 10.0f + size.x * 0.5f + hazards::FireWallLook::kReach + 1e-3f;
        std::vector<engine::MeshRenderer*> parts;
        wall->getComponentsInChildren<engine::MeshRenderer>(parts);
        ASSERT_GT(wall->getComponent<hazards::FireWallLook>()->tongueCount(), 6);
        float reach = 0.0f, lowest = 1e9f, highest = -1e9f;
        for (int frame = 0; frame < 180; ++frame) {
            e.frame();
            float front = -1e9f;
            for (engine::MeshRenderer* r : parts) front = std::max(front, r->worldBounds().max.x);
            ASSERT_LE(front, limit) << "frame " << frame;
            reach = front;
            lowest = std::min(lowest, reach), highest = std::max(highest, reach);
        }
        EXPECT_GT(highest - lowest, 0.05f) << "the front tongues lick forward and back";
        EXPECT_GT(highest, limit - 0.5f) << "and they come close to where it burns";
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "gameplay/player/skin_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

// Builds the same skin twice in one scene, once as a bare look under "Hero" and once as a level's
// model under "Other", and compares the two part by part. It then measures the look as a whole.
// "Hero" is left unplaced, so world bounds can be read as offsets from the parent's origin.
TEST(SkinModel, PartsAreNamedForTheAnimatorsAndPivotWhereLimbsJoin) {
    engine::Engine eng;
    engine::addRenderSystems(eng);
    eng.scenes().addScene("S", [](engine::Scene& s) {
        gameplay::SkinModel::buildLook(s, s.createObject("Hero"), 3);
        gameplay::SkinModel::build(s, &s.createObject("Other"), 3);
    });
    eng.scenes().loadNow(0);
    // The path below the root must match exactly. The level's build puts one more object, "Skin",
    // above the same "Model" tree.
    for (const char* part :
         {"Model/Body", "Model/Head", "Model/ArmL", "Model/ArmR", "Model/LegL", "Model/LegR"}) {
        auto* o = eng.find(std::string("Hero/") + part);
        ASSERT_NE(o, nullptr) << part;
        ASSERT_NE(o->getComponent<engine::MeshRenderer>(), nullptr) << part;
        // The look alone and the level's model share their meshes: a crowd draws instanced.
        auto* level = eng.find(std::string("Other/Skin/") + part);
        ASSERT_NE(level, nullptr) << part;
        EXPECT_EQ(o->getComponent<engine::MeshRenderer>()->mesh,
                  level->getComponent<engine::MeshRenderer>()->mesh)
            << part;
        EXPECT_EQ(o->transform().localPosition(), level->transform().localPosition()) << part;
    }
    auto local = [&](const char* p) {
        return eng.find(std::string("Hero/Model/") + p)->transform().localPosition();
    };
    // The left arm lies on negative x, so swapping the sides would fail here even with both arms
    // present.
    EXPECT_LT(local("ArmL").x, 0.0f);
    EXPECT_GT(local("ArmR").x, 0.0f);
    EXPECT_GT(local("ArmL").y, local("LegL").y) << "shoulders above hips";
    EXPECT_GT(local("Head").y, local("ArmL").y);
    // Feet at the parent's origin, head near 1 (a tuft of hair may poke out), about 0.5 wide.
    engine::Bounds all;
    std::vector<engine::MeshRenderer*> rs;
    eng.find("Hero")->getComponentsInChildren(rs);
    // Joining the renderers' world bounds measures the drawn meshes, which the pivots checked
    // above say nothing about.
    for (auto* r : rs) all.encapsulate(r->worldBounds());
    EXPECT_NEAR(all.min.y, 0.0f, 0.04f);
    EXPECT_GT(all.max.y, 0.95f);
    EXPECT_LT(all.max.y, 1.1f);
    EXPECT_LT(all.max.x - all.min.x, 0.7f);
}

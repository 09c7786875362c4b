// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/spirit_content.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/spirit/target_shoot.h"
#include "tests/toolkit/game_fixture.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay_test {

/// Counts the hero bullets that reached its object.
struct HitCounter : engine::Component {
    // Raised once for each trigger entry by a collider whose object is tagged "Bullet"; other
    // colliders are ignored.
    int hits = 0;
    void onTriggerEnter(engine::Collider& other) override {
        if (other.object().compareTag("Bullet")) ++hits;
    }
};

/// The game's services (progress record, audio, tweens, UI events) plus physics, and a level
/// scene with the content pools; the frontier is `frontier` when the level is built.
struct LevelFixture : testsupport::GameFixture {
    // Set before the first frame and kept as a plain pointer to the engine's own system.
    engine::PhysicsWorld* physics = nullptr;
    // Null until loadLevel has run, so tests that ask the pool for counts must load a level first.
    toolkit::ContentMgr* content = nullptr;

    // Physics is added with the game's layer matrix, which decides which layers meet; the tests
    // about bullets passing through bodies depend on it.
    void beforeFirstFrame() override {
        physics = &e.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
    }

    // The progress record is set before the scene is loaded, so that what is built afterwards sees
    // the wanted frontier. The content manager is created before the spirit's content is
    // registered.
    engine::Scene& loadLevel(int frontier) {
        gd->SetCurrentLevel(frontier);
        for (const char* name : {"bulletShoot", "bulletExp"})
            audio->sounds.push_back({name, {testsupport::tone(name)}});
        e.scenes().loadNow(1);
        engine::Scene& s = e.scenes().active();
        content = &s.createObject("ContentMgr").addComponent<toolkit::ContentMgr>();
        gameplay::registerSpiritContent();
        return s;
    }
    engine::Scene& scene() { return e.scenes().active(); }

    /// A shootable hit box with its aim marker, at `at`.
    engine::Object& shootable(const std::string& name, const glm::vec3& at) {
        engine::Object& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.setLayer(gameplay::Layers::Shootable);
        // Without gravity the target stays where the test put it, which keeps distances and lines
        // of fire exact.
        engine::RigidBody::Settings body;
        body.useGravity = false;
        o.addComponent<engine::RigidBody>(body);
        o.addComponent<engine::BoxCollider>(glm::vec3(1.0f)).setTrigger(true);
        o.addComponent<gameplay::TargetShoot>();
        o.addComponent<HitCounter>();
        return o;
    }
    // A solid box without a rigid body. The size covers x and y, with a depth of 1, and the layer
    // decides whether shots are stopped.
    engine::Object& wall(const glm::vec3& at, const glm::vec2& size, int layer = gameplay::Layers::Ground) {
        engine::Object& o = scene().createObject("Wall");
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
        return o;
    }
    static gameplay::TargetShoot* marker(engine::Object& o) {
        return o.getComponent<gameplay::TargetShoot>();
    }
    // Needs an object made by shootable, since the counter is used without a check.
    static int hits(engine::Object& o) { return o.getComponent<HitCounter>()->hits; }
    int bulletsOut() const {
        int n = 0;
        // Bullets are pooled, so those handed back still exist but are inactive. Counting the
        // active ones gives the bullets in flight.
        for (const auto& o : e.scenes().active().objects())
            if (!o->destroyed() && o->name() == "bullet" && o->activeInHierarchy()) ++n;
        return n;
    }
};

}  // namespace gameplay_test

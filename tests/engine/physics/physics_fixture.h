// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"

namespace physics_test {

/// Writes every contact moment of its object to a shared journal: "self:kind:other".
struct ContactLog : engine::Component {
    // Not owned: the journal has to outlive this component, because exits are still written while
    // the engine shuts down.
    std::vector<std::string>* journal = nullptr;
    std::vector<engine::Collision> collisions;
    explicit ContactLog(std::vector<std::string>& j) : journal(&j) {}
    void note(const char* kind, const engine::Collider& other) {
        // For example "Box:hit:Ground". Tests compare these strings exactly, so the order of
        // events and the object names both matter.
        journal->push_back(object().name() + ":" + kind + ":" + other.object().name());
    }
    void onTriggerEnter(engine::Collider& o) override { note("enter", o); }
    void onTriggerExit(engine::Collider& o) override { note("exit", o); }
    // Stays are only counted. They repeat for as long as the overlap lasts and would swamp the
    // enter and exit entries in the journal.
    void onTriggerStay(engine::Collider&) override { ++stays; }
    void onCollisionEnter(const engine::Collision& c) override {
        note("hit", *c.collider);
        // Keeps the whole collision as well, so that a test can check its normal and relative
        // velocity after the run.
        collisions.push_back(c);
    }
    void onCollisionExit(const engine::Collision& c) override { note("part", *c.collider); }
    int stays = 0;
};

/// An engine with a physics world and one empty scene, stepped in deterministic 1/60 s frames.
struct PhysicsFixture : testing::Test {
    std::vector<std::string> journal;  // first: the engine's teardown still writes exits into it
    engine::Engine engine;
    engine::PhysicsWorld* world = nullptr;

    void SetUp() override {
        // The log is static and shared by the tests in a process. Without this, errors() and
        // lastError() would report lines left by an earlier test.
        engine::Log::clearLines();
        engine.time().setDeterministic(true);
        world = &engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        // The build list has to be set before scene 0 can be loaded. Its single entry has no
        // builder function, so the scene starts empty and each test fills it.
        engine.scenes().setBuildList({{"Test", nullptr}});
        engine.scenes().loadNow(0);
    }
    engine::Scene& scene() { return engine.scenes().active(); }
    // Frames last 1/60 s but physics steps last 0.02 s, so 6 frames cover 5 steps and some frames
    // run no step. A test that needs a step must run at least two frames or watch stepCount().
    void run(double seconds) { engine.run(seconds); }

    engine::Object& make(const std::string& name, const glm::vec3& at, int layer = 0) {
        engine::Object& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        return o;
    }
    /// A static block centred at `at`.
    engine::Object& block(const std::string& name, const glm::vec3& at, const glm::vec2& size,
                          int layer = 0) {
        engine::Object& o = make(name, at, layer);
        // There is a collider but no RigidBody, which is what makes the block static. The 2D size
        // gets a depth of 1.
        o.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
        return o;
    }
    engine::Object& dynamicBox(const std::string& name, const glm::vec3& at, float size = 1.0f,
                               int layer = 0) {
        engine::Object& o = make(name, at, layer);
        o.addComponent<engine::RigidBody>();
        o.addComponent<engine::BoxCollider>(glm::vec3(size));
        return o;
    }
    engine::Object& trigger(const std::string& name, const glm::vec3& at, const glm::vec2& size,
                            int layer = 0) {
        engine::Object& o = make(name, at, layer);
        // Same shape as block(), but it reports enter, stay and exit instead of stopping things.
        o.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
        return o;
    }
    // Several logs may share the one journal, which then holds their events in the order they
    // happened.
    ContactLog& log(engine::Object& o) { return o.addComponent<ContactLog>(journal); }
    static int errors() {
        int n = 0;
        for (const auto& l : engine::Log::lines())
            if (l.level == engine::Log::Level::Error) ++n;
        return n;
    }
    // Later errors overwrite earlier ones, and the result is empty if none was logged since
    // SetUp().
    static std::string lastError() {
        std::string last;
        for (const auto& l : engine::Log::lines())
            if (l.level == engine::Log::Level::Error) last = l.text;
        return last;
    }
};

}  // namespace physics_test

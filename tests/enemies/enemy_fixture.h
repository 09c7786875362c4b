// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "enemies/base/effect_coin_enemy_kill.h"
#include "engine/animation/animator_system.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/collectibles/coin_effect.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/game_manager.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/events/event_dispatcher.h"

namespace enemies_test {

/// An engine with physics, tweens and animators, a camera shake and the content pool, stepped
/// in deterministic 1/60 s frames; the run's coins start at 0.
struct EnemyWorld : testing::Test {
    engine::Engine engine;

    void SetUp() override {
        engine::Log::clearLines();
        toolkit::EventDispatcher::ClearAllListener();
        engine.time().setDeterministic(true);
        engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        engine.addSystem<engine::TweenManager>();
        engine.addSystem<engine::AnimatorSystem>();
        engine.scenes().setBuildList({{"Level_3", nullptr}});
        engine.scenes().loadNow(0);
        enemies::EffectCoinEnemyKill::RegisterTemplate();
        gameplay::CoinEffect::RegisterTemplate();
        scene().createObject("MainCamera").addComponent<gameplay::CameraShake>();
        scene().createObject("Content").addComponent<toolkit::ContentMgr>();
        gameplay::GameManager::coinCollect = 0;
    }
    void TearDown() override { toolkit::EventDispatcher::ClearAllListener(); }

    engine::Scene& scene() { return engine.scenes().active(); }
    void run(double seconds) { engine.run(seconds); }

    /// A component of type T on a fresh object at `at`, with `setup` run on it before its
    /// creation hooks (as the level loader sets the map's fields).
    template <class T, class F>
    T& place(const std::string& name, const glm::vec3& at, F&& setup) {
        engine::BuildScope scope(engine);
        engine::Object& o = scene().createObject(name);
        o.transform().setPosition(at);
        T& c = o.addComponent<T>();
        setup(o, c);
        return c;
    }
    template <class T>
    T& place(const std::string& name, const glm::vec3& at) {
        return place<T>(name, at, [](engine::Object&, T&) {});
    }

    /// A hero bullet (a small trigger, or a solid ball, on a dynamic, weightless body) that appears at `at`;
    /// it is taken away again after one frame, as a real one is on contact.
    void shoot(const glm::vec3& at, bool solid = false) {
        engine::Object& b = scene().createObject("bullet");
        b.setTag("Bullet");
        b.setLayer(gameplay::Layers::HeroBullet);
        b.transform().setPosition(at);
        engine::RigidBody::Settings s;
        s.useGravity = false;
        b.addComponent<engine::RigidBody>(s);
        b.addComponent<engine::CircleCollider>(0.08f).setTrigger(!solid);
        engine.frame();
        b.destroy();
        engine.frame();
    }

    /// A dynamic body tagged `tag` appearing at `at` (the hero, a box …).
    engine::Object& body(const std::string& tag, const glm::vec3& at, int layer = gameplay::Layers::Default) {
        engine::Object& o = scene().createObject(tag);
        o.setTag(tag);
        o.setLayer(layer);
        o.transform().setPosition(at);
        engine::RigidBody::Settings s;
        s.useGravity = false;
        o.addComponent<engine::RigidBody>(s);
        o.addComponent<engine::CircleCollider>(0.3f);
        return o;
    }
};

}  // namespace enemies_test

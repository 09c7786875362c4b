// SPDX-License-Identifier: MIT
#include "hazards/traps/laze_iteam.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "hazards/traps/trap_models.h"

namespace hazards {

void LazeIteam::onCreate() {
    const glm::vec2 size = mapSize({4.0f, 0.4f});
    const bool vertical = size.y > size.x;
    const float length = vertical ? size.y : size.x;
    // Built along x, turned a quarter for a vertical beam.
    if (vertical) transform().setEulerAngles({0, 0, 90});
    buildModel("Emitters", TrapModels::laserEmitters(length));
    engine::Object& beam = object().scene().createObject("Beam", &object());
    beam.setTag("Spike");
    beam.setLayer(gameplay::Layers::Enemy);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    beam.addComponent<engine::RigidBody>(s);
    beam.addComponent<engine::BoxCollider>(glm::vec3(length - 0.6f, 0.2f, 1.0f)).setTrigger(true);
    engine::ModelParts::part(object().scene(), beam, "Ray", {0, 0, 0},
                             TrapModels::laserBeam(length - 0.5f, 0.16f),
                             engine::ModelParts::glowing({3.0f, 0.5f, 0.3f}));
    beam.setActive(false);
    laze = &beam;
    engine::Object& warn = engine::ModelParts::part(object().scene(), object(), "Warning", {0, 0, 0},
                                                    TrapModels::laserBeam(length - 0.5f, 0.04f),
                                                    engine::ModelParts::glowing({1.5f, 0.4f, 0.2f}));
    warn.setActive(false);
    warning = &warn;
}

void LazeIteam::onStart() {
    startRoutine(cycle());
}

engine::Routine LazeIteam::flicker(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.1f) {
        if (engine::Object* w = warning.get()) w->setActive(static_cast<int>(t * 10.0f + 0.5f) % 2 == 0);
        co_await engine::wait(std::min(0.1f, seconds - t));
    }
    if (engine::Object* w = warning.get()) w->setActive(false);
}

engine::Routine LazeIteam::cycle() {
    const float firstWarn = std::min(kWarn, timeStart);
    co_await engine::wait(timeStart - firstWarn);
    co_await flicker(firstWarn);
    for (;;) {
        if (engine::Object* l = laze.get()) l->setActive(true);
        co_await engine::wait(timeDelayOn);
        if (engine::Object* l = laze.get()) l->setActive(false);
        const float warn = std::min(kWarn, timeDelayOff);
        co_await engine::wait(timeDelayOff - warn);
        co_await flicker(warn);
    }
}

}  // namespace hazards

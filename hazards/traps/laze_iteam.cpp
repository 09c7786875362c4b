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
    engine::Object& ray = engine::ModelParts::part(object().scene(), object(), "Beam", {0, 0, 0},
                                                   TrapModels::laserBeam(length - 0.5f, 0.16f),
                                                   engine::ModelParts::glowing({3.0f, 0.5f, 0.3f}));
    ray.setActive(false);
    laze = &ray;
    engine::Object& burn = object().scene().createObject("Burn", &object());
    burn.setTag("Spike");
    burn.setLayer(gameplay::Layers::Enemy);
    burn.transform().setLocalPosition({0, kAway, 0});
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    burn.addComponent<engine::RigidBody>(s);
    burn.addComponent<engine::BoxCollider>(glm::vec3(length - 0.6f, 0.2f, 1.0f)).setTrigger(true);
    burn_ = &burn;
    engine::Object& warn = engine::ModelParts::part(object().scene(), object(), "Warning", {0, 0, 0},
                                                    TrapModels::laserBeam(length - 0.5f, 0.07f),
                                                    engine::ModelParts::glowing({1.5f, 0.4f, 0.2f}));
    warn.setActive(false);
    warning = &warn;
}

// The burning zone stays built and is moved out of the level while the beam is off: switching
// it off and on would rebuild its shape at every blink. Moved back in, it meets whoever stands
// in the beam as a new touch.
void LazeIteam::burn(bool on) {
    if (engine::Object* l = laze.get()) l->setActive(on);
    if (engine::Object* b = burn_.get()) b->transform().setLocalPosition({0, on ? 0.0f : kAway, 0});
}

void LazeIteam::onStart() {
    startRoutine(cycle());
}

void LazeIteam::showWarning(bool on) {
    if (engine::Object* w = warning.get()) w->setActive(on);
}

// One routine for the whole life of the laser (no routine per blink: nothing is made per cycle).
engine::Routine LazeIteam::cycle() {
    float warn = std::min(kWarn, timeStart);
    co_await engine::wait(timeStart - warn);
    for (;;) {
        // The flicker: the thin line blinks every 0.1 s, harmless.
        for (float t = 0.0f; t < warn; t += 0.1f) {
            showWarning(static_cast<int>(t * 10.0f + 0.5f) % 2 == 0);
            co_await engine::wait(std::min(0.1f, warn - t));
        }
        showWarning(false);
        burn(true);
        co_await engine::wait(timeDelayOn);
        burn(false);
        warn = std::min(kWarn, timeDelayOff);
        co_await engine::wait(timeDelayOff - warn);
    }
}

}  // namespace hazards

// SPDX-License-Identifier: MIT
#include "hazards/traps/saw_move_arow_box.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "hazards/traps/trap_models.h"

namespace hazards {

// Runs a spinning saw round a closed loop of stops, one tween per leg. Starting lays a dotted rail
// through the stops and begins the first leg; each finished leg advances the index and calls
// nextLeg again. The spin is separate and turns only the model, each frame.
void SawMoveArowBox::onCreate() {
    const glm::vec2 size = mapSize({1.2f, 1.2f});
    const float d = std::min(size.x, size.y);
    object().setTag("Spike");
    object().setLayer(gameplay::Layers::Enemy);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    // A saw of diameter 1.2 gets a radius of 0.504, a little inside its nominal 0.6.
    object().addComponent<engine::CircleCollider>(d * 0.42f).setTrigger(true);
    buildModel("Blade", TrapModels::saw(d));
    target = &object();
}

void SawMoveArowBox::onStart() {
    buildRail();
    nextLeg();
}

void SawMoveArowBox::onUpdate(float dt) {
    spin_ -= dt * 540.0f;
    if (engine::Object* m = model()) m->transform().setLocalEulerAngles({0, 0, spin_});
}

void SawMoveArowBox::nextLeg() {
    if (point.empty()) return;
    // An index outside the list starts the loop at the first stop.
    if (idMove < 0 || idMove >= static_cast<int>(point.size())) idMove = 0;
    engine::Object* to = point[static_cast<std::size_t>(idMove)].get();
    engine::Object* moving = target.get();
    auto* tweens = engine::TweenManager::current();
    // A leg that cannot start ends the loop, since only a finished tween calls nextLeg again.
    if (!to || !moving || !tweens) return;
    tweens->move(*moving, to->transform().position(), timeMove).ease(engine::Ease::Linear).onComplete([this] {
        // With three stops the index runs 0, 1, 2, 0.
        idMove = (idMove + 1) % static_cast<int>(point.size());
        nextLeg();
    });
}

void SawMoveArowBox::buildRail() {
    std::vector<glm::vec3> stops;
    for (const auto& p : point)
        if (p) stops.push_back(p->transform().position());
    if (stops.size() < 2) return;
    // Created without the saw as parent, so the rail stays in place while the saw moves.
    engine::Object& rail = object().scene().createObject(object().name() + "Rail");
    engine::ModelParts::part(object().scene(), rail, "Dots", {0, 0, 0}, TrapModels::rail(stops),
                             engine::ModelParts::vertexColored());
}

}  // namespace hazards

// SPDX-License-Identifier: MIT
#include "gameplay/spirit/practice_target.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "gameplay/models/enemy_model.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/spirit/target_shoot.h"

namespace gameplay {

// Counts bullet hits and keeps the target's marker in the spirit's candidate list: entering the
// volume adds it, leaving it or being disabled removes it. The handlers tell bullets and the
// spirit apart by tag.
void PracticeTarget::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Bullet")) ++hits;
    if (!other.object().compareTag("Spirits")) return;
    if (auto* s = other.object().getComponent<Spirits>())
        s->AddTargetShoot(object().getComponent<TargetShoot>());
}

void PracticeTarget::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("Spirits")) return;
    if (auto* s = other.object().getComponent<Spirits>())
        s->RemoveTargetShoot(object().getComponent<TargetShoot>());
}

// Takes the marker out without waiting for a trigger exit. If the exit already removed it, the
// second removal finds nothing and changes nothing.
void PracticeTarget::onDisable() {
    if (auto* s = engine().findFirst<Spirits>()) s->RemoveTargetShoot(object().getComponent<TargetShoot>());
}

engine::Object& PracticeTarget::build(engine::Scene& scene, const glm::vec3& at) {
    engine::Object& o = scene.createObject("PracticeTarget");
    o.transform().setPosition(at);
    o.setLayer(gameplay::Layers::Shootable);
    engine::RigidBody::Settings body;
    // Without gravity and kinematic, the target stays floating where it was put.
    body.useGravity = false;
    body.kinematic = true;
    o.addComponent<engine::RigidBody>(body);
    o.addComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.8f, 1.0f)).setTrigger(true);
    // The marker the handlers above look up on this object and pass to the spirit.
    o.addComponent<TargetShoot>();
    o.addComponent<PracticeTarget>();
    gameplay::EnemyModel::build(scene, o);
    return o;
}

}  // namespace gameplay

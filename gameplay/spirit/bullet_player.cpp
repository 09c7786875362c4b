// SPDX-License-Identifier: MIT
#include "gameplay/spirit/bullet_player.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/facing.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

// Flies a pooled bullet to its target and hands it back. The shooter sets the target and then
// calls StartMove, which tweens the bullet along a slightly bent path, while onUpdate turns it and
// steps it towards the target's present position. Both kinds of contact end in explode, which adds
// sound and effect before giveBack; a lost target goes straight to giveBack. The target therefore
// has to be set before the first update.
void BulletPlayer::StartMove() {
    engine::Object* aim = target.get();
    auto* tweens = engine::TweenManager::current();
    if (!aim || !tweens) return;
    engine::Random& r = engine().random();
    const glm::vec3 start = transform().position();
    const glm::vec3 end = aim->transform().position();
    const std::array<glm::vec3, 2> points{
        start + glm::vec3(r.floatInclusive(-0.5f, 0.5f), r.floatInclusive(-0.5f, 0.5f),
                          r.floatInclusive(-0.3f, 0.3f)),
        end};
    // Ten units per second within limits: 3 units take 0.3 s, 0.5 units are held at 0.1 s and 8
    // units at 0.5 s.
    const float duration = std::clamp(glm::distance(start, end) / 10.0f, 0.1f, 0.5f);
    tweens->path(object(), points, duration, engine::Space::World, 10).ease(engine::Ease::Linear);
}

void BulletPlayer::SetGlow(const glm::vec3& glow) {
    if (auto* body = object().getComponentInChildren<engine::MeshRenderer>())
        body->properties().emission = glm::vec4(glow, 1.0f);
    if (auto* trail = object().getComponentInChildren<engine::ParticleSystem>()) {
        trail->clear();  // the last flight's sparks stayed where it ended
        trail->startColor = glm::vec4(glow * 0.7f, 0.9f);
    }
}

void BulletPlayer::onUpdate(float dt) {
    engine::Object* aim = target.get();
    if (!aim) {
        giveBack();
        return;
    }
    const glm::vec3 to = aim->transform().position();
    faceTowards(transform(), to);
    const glm::vec3 gap = to - transform().position();
    const float d = glm::length(gap);
    const float step = speed * dt;
    // Landing on the target when the step covers the gap prevents overshoot, and also avoids
    // dividing by zero when the gap is 0.
    transform().setPosition(step >= d ? to : transform().position() + gap * (step / d));
}

// A tween left running would keep pulling the pooled bullet along its old path.
void BulletPlayer::onDisable() {
    if (auto* tweens = engine::TweenManager::current()) tweens->killAll(object());
}

void BulletPlayer::onTriggerEnter(engine::Collider& other) {
    // Zones (camera, tutorial, checkpoints) are triggers the bullet flies through; a trigger on the
    // shootable layer is a hit box.
    if (other.isTrigger() && other.object().layer() != gameplay::Layers::Shootable) return;
    explode();
}

void BulletPlayer::onCollisionEnter(const engine::Collision&) {
    explode();
}

void BulletPlayer::explode() {
    if (!isActiveAndEnabled()) return;  // a second contact of the same step
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("bulletExp");
    if (auto* content = toolkit::ContentMgr::Instance())
        content->GetItem(kHitFx, transform().position(), glm::quat(1, 0, 0, 0));
    giveBack();
}

void BulletPlayer::giveBack() {
    // Cleared so that the next use does not start out chasing this flight's target.
    target.reset();
    if (auto* content = toolkit::ContentMgr::Instance())
        content->Despaw(&object());
    else
        object().setActive(false);
}

}  // namespace gameplay

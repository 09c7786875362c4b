// SPDX-License-Identifier: MIT
#include "gameplay/story/timeline_player.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "gameplay/spirit/spirits.h"

namespace gameplay {

// Drives a loaded timeline frame by frame and hands over when it ends. onEnable rewinds and
// applies time 0, onUpdate advances the clock, and both the natural end and Skip apply the final
// time before finish. The camera and spirit are sampled afresh on each apply, while hero and
// object keys fire once through two indexes. A count shared by all players, together with the
// skipped frame's number, answers HoldsBack.
bool TimelinePlayer::HoldsBack() {
    engine::Engine* e = engine::Engine::current();
    return playing_ > 0 || (e && e->time().frameCount() == skippedFrame_);
}

engine::Object* TimelinePlayer::named(const std::string& name) const {
    // Objects the scene switches on are usually off until then.
    for (const auto& o : object().scene().objects())
        if (!o->destroyed() && o->name() == name) return o.get();
    return nullptr;
}

void TimelinePlayer::onEnable() {
    time = 0.0f;
    finished = false;
    nextHero_ = nextObject_ = 0;
    ++playing_;
    movesSpirit_ = false;
    // Without spirit keys the spirit is left as it was found.
    if (timeline && !timeline->spirit.empty())
        if (Spirits* s = spirit.get()) {
            movesSpirit_ = true;
            spiritWasEnabled_ = s->enabled();
            // Its own following would fight the track, so the component is off while its object
            // stays visible.
            s->setEnabled(false);
            s->object().setActive(true);
        }
    // Sets the opening pose at once instead of waiting for the first update.
    if (timeline) apply(0.0f);
}

void TimelinePlayer::onDisable() {
    --playing_;
    if (movesSpirit_)
        if (Spirits* s = spirit.get()) s->setEnabled(spiritWasEnabled_);
    movesSpirit_ = false;
}

void TimelinePlayer::onUpdate(float dt) {
    if (finished || !timeline) return;
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) {
        Skip();
        return;
    }
    time += dt;
    if (time >= timeline->length) {
        // A long frame can overshoot; clamping makes the last state exactly that of `length`.
        time = timeline->length;
        apply(time);
        finish();
        return;
    }
    apply(time);
}

void TimelinePlayer::Skip() {
    if (finished || !timeline) return;
    // Recorded because finish disables the player and so lowers the playing count within this same
    // frame.
    skippedFrame_ = engine().time().frameCount();
    time = timeline->length;
    apply(time);
    finish();
}

void TimelinePlayer::apply(float t) {
    const CutsceneTimeline& tl = *timeline;
    const glm::vec3 origin = transform().position();
    if (!tl.camera.empty())
        if (engine::Object* rig = cameraRig.get()) {
            const CutsceneTimeline::CameraKey k = tl.cameraAt(t);
            const glm::vec3 eye = origin + k.position;
            const glm::vec3 at = origin + k.lookAt;
            rig->transform().setPosition(eye);
            // Eye and look-at point in the same place give no direction to normalize, so the
            // rotation is kept.
            if (glm::length(at - eye) > 1e-4f)
                rig->transform().setRotation(glm::quatLookAt(glm::normalize(at - eye), glm::vec3(0, 1, 0)));
            if (engine::Camera* cam = camera.get(); cam && k.fov > 0.0f) cam->fieldOfView = k.fov;
        }
    if (movesSpirit_)
        if (Spirits* s = spirit.get())
            if (auto p = tl.spiritAt(t)) s->transform().setPosition(origin + *p);
    // Fires each key whose time has come, in order: a step from 1.9 to 2.1 s fires a key at 2.0. A
    // skip fires all that remain in one go.
    for (; nextHero_ < tl.hero.size() && tl.hero[nextHero_].t <= t; ++nextHero_) {
        const auto& k = tl.hero[nextHero_];
        using Kind = CutsceneTimeline::HeroKey::Kind;
        if (k.kind == Kind::Face) {
            if (engine::Object* h = hero.get())
                h->transform().setEulerAngles({0.0f, k.value > 0 ? 90.0f : -90.0f, 0.0f});
            continue;
        }
        engine::Animator* a = heroAnimator.get();
        // The key still counts as played when there is no animator.
        if (!a) continue;
        if (k.kind == Kind::Float) a->setFloat(k.param, k.value);
        if (k.kind == Kind::Bool) a->setBool(k.param, k.value > 0.5f);
        if (k.kind == Kind::Trigger) a->setTrigger(k.param);
    }
    for (; nextObject_ < tl.objects.size() && tl.objects[nextObject_].t <= t; ++nextObject_)
        if (engine::Object* o = named(tl.objects[nextObject_].name))
            o->setActive(tl.objects[nextObject_].active);
}

void TimelinePlayer::finish() {
    finished = true;
    // Copied before disabling and switching run other components' code.
    const std::string end = timeline->end;
    // Control goes back through the end object, which may switch this player off.
    setEnabled(false);
    if (!end.empty())
        if (engine::Object* o = named(end)) o->setActive(true);
}

}  // namespace gameplay

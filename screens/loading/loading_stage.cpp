// SPDX-License-Identifier: MIT
#include "screens/loading/loading_stage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/progress/gamedata.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ease.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/spirit/spirit_content.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_spl.h"

namespace screens {

namespace {

// Runs the loading screen's 3D scene from two clocks: time_, which counts from the first update,
// and barStart_, the moment the progress bar was first seen running. onStart dresses the hero and
// spirit and warms up particles; onUpdate then moves the scenery, the hop, the camera and the
// spirit, in that order. stagePart turns a clock into a 0 to 1 share of a movement, held at both
// ends, and easing is applied on top. A missing object skips just its own part, as the references
// are weak and are checked on each use.
float stagePart(float t, float start, float length) {
    return std::clamp((t - start) / length, 0.0f, 1.0f);
}

}  // namespace

void LoadingStage::onStart() {
    dress();
    // The rate is kept before a hop can set it to 0, since hop() restores it on landing.
    if (engine::ParticleSystem* d = dust.get()) dustRate_ = d->rateOverTime;
    for (auto& ref : prewarm)
        if (engine::ParticleSystem* p = ref.get())
            for (int i = 0; i < 40; ++i) p->simulate(0.1f);
}

void LoadingStage::dress() {
    data::Gamedata* gd = data::Gamedata::I();
    const int skin = gd ? gd->SkinSellect() : 0;
    const int spiritId = gd ? gd->SpiritSellect() : 0;
    if (engine::Object* h = hero.get()) {
        // The look is built before the animator rebinds, so that the animation takes hold of the
        // new parts and not of what was there before.
        gameplay::SkinModel::buildLook(h->scene(), *h, skin);
        if (auto* anim = h->getComponent<engine::Animator>()) {
            anim->rebind();
            anim->setFloat("speed", 1.0f);
            anim->play("Run");
        }
    }
    engine::Object* holder = spirit.get();
    if (!holder) return;
    std::string path, name;
    // The loop doesn't stop at a match, so with a repeated id the last entry wins. With no match,
    // path and name stay empty and the fallback model below is built.
    if (const auto* data = engine().findFirst<services::DataManager>())
        for (const auto& s : data->spiritData.spiritInform)
            if (s.id == spiritId) path = s.spiritObj, name = s.name;
    if (engine::ParticleSystem* p = trail.get()) {
        const glm::vec3 glow = gameplay::spiritGlow(name.c_str());
        // Dividing by the strongest channel keeps the hue and brings it to full brightness: (0.2,
        // 0.4, 0.5) becomes (0.4, 0.8, 1.0). The floor of 0.01 prevents a division by zero for
        // black.
        const glm::vec3 tint = glow / std::max({glow.r, glow.g, glow.b, 0.01f});
        p->startColor = glm::vec4(tint, 0.9f);
        p->startColor2 = glm::vec4(glm::mix(tint, glm::vec3(1.0f), 0.5f), 0.9f);
    }
    const auto& templates = engine::TemplateRegistry::instance();
    // The checks run left to right, so a template is instantiated only if its path is known and
    // registered; the plain model steps in when any of the three fails.
    if (path.empty() || !templates.has(path) || !templates.instantiateUnder(path, *holder))
        gameplay::SpiritModel::build(holder->scene(), *holder);
}

void LoadingStage::hop(float dt) {
    engine::Object* h = hero.get();
    if (!h || hop_ < 0.0f) return;
    auto* anim = h->getComponent<engine::Animator>();
    hop_ += dt;
    const float p = std::min(1.0f, hop_ / kHopSeconds);
    glm::vec3 at = h->transform().localPosition();
    // A parabola that is 0 at both ends and kHopHeight in the middle: p = 0.25 gives 0.5625 and p
    // = 0.5 gives 0.75. As p is capped at 1, a long frame still lands him at exactly 0.
    at.y = 4.0f * kHopHeight * p * (1.0f - p);
    h->transform().setLocalPosition(at);
    if (anim) anim->setBool("jump", p < 0.5f), anim->setBool("isFalling", p >= 0.5f && p < 1.0f);
    if (engine::ParticleSystem* d = dust.get()) d->rateOverTime = p < 1.0f ? 0.0f : dustRate_;
    // A negative value marks the hop as over; until then onUpdate starts no other.
    if (p >= 1.0f) hop_ = -1.0f;
}

glm::vec3 LoadingStage::skyPoint(float t) const {
    // A slow loop around the title, passing in front of it on the way down.
    const float a = t * 2.1f + 2.6f;
    return skyCentre + glm::vec3(std::cos(a) * skyRadius.x, std::sin(a) * skyRadius.y, std::sin(a) * 0.7f);
}

glm::vec3 LoadingStage::hoverPoint(float t) const {
    // The hero's world position is used, or the origin when he is gone. At the top of a hop 0.75
    // units up, the spirit rises by only about 0.26.
    glm::vec3 feet = hero ? hero->transform().position() : glm::vec3(0.0f);
    feet.y *= 0.35f;  // follows a hop only a little, staying clear of the title
    return feet + shoulder + glm::vec3(0.06f * std::sin(t * 1.7f), 0.12f * std::sin(t * 3.1f), 0.0f);
}

void LoadingStage::onUpdate(float dt) {
    time_ += dt;
    // The start is recorded once and never cleared, so the stage stays down even if isSlider goes
    // false again.
    if (barStart_ < 0.0f)
        if (services::LoadSceneSpl* s = screen.get(); s && s->isSlider) barStart_ = time_;
    const float since = barStart_ < 0.0f ? 0.0f : time_ - barStart_;

    for (Scrolling& s : scenery)
        if (engine::Object* o = s.object.get()) {
            glm::vec3 p = o->transform().localPosition();
            const float was = p.x;
            p.x -= kRunSpeed * s.speed * dt;
            // Comparing the old and new x fires once per pass, whatever the frame rate: from 1.35
            // to 1.28 crosses kHopAt, the next frame does not. At speed 1 the rock covers 2.31
            // units during the hop, so the peak comes when it is near x = 0.15.
            if (s.rock && was >= kHopAt && p.x < kHopAt && hop_ < 0.0f) hop_ = 0.0f;
            // Adding the span, rather than setting a fixed x, keeps the overshoot and with it the
            // gaps between the pieces: with a span of 36, −18.05 becomes 17.95.
            if (p.x < -s.span * 0.5f) p.x += s.span;
            o->transform().setLocalPosition(p);
        }
    // Comes after the scenery, so a rock starts the hop in the same frame, and before the spirit,
    // whose hover point reads the hero's new height.
    hop(dt);

    if (engine::Object* cam = camera.get()) {
        const float g = barStart_ < 0.0f
                            ? 0.0f
                            : engine::applyEase(engine::Ease::InOutCubic, stagePart(since, 0.0f, kTilt));
        glm::vec3 e = cam->transform().localEulerAngles();
        // Only the pitch changes. Halfway through the tilt, at 0.45 s, g is 0.5 and the pitch 14.5
        // degrees.
        e.x = kSkyPitch + (kStagePitch - kSkyPitch) * g;
        cam->transform().setLocalEulerAngles(e);
    }

    if (engine::Object* s = spirit.get()) {
        const float q = barStart_ < 0.0f
                            ? 0.0f
                            : engine::applyEase(engine::Ease::InOutCubic, stagePart(since, 0.0f, kSwoop));
        // Both ends of the blend keep moving, so the spirit goes on circling while it leaves the
        // sky and is already bobbing when it arrives.
        s->transform().setPosition(glm::mix(skyPoint(time_), hoverPoint(time_), q));
        // Faces the way it flies in the sky, then the way the hero runs.
        const float yaw = q < 0.5f ? (std::cos(time_ * 2.1f + 2.6f) > 0.0f ? -90.0f : 90.0f) : 90.0f;
        s->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
        // Once he runs, the sparkles stream off behind like the meadow.
        if (engine::ParticleSystem* p = trail.get()) p->gravity = {-6.0f * q, 0.4f, 0.0f};
    }
}

}  // namespace screens

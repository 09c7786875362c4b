// SPDX-License-Identifier: MIT
#include "hazards/common/piece.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/render/particle_system.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/level/map_shape.h"
#include "hazards/common/check_visible.h"
#include "hazards/common/wind_up_shake.h"
#include "toolkit/audio/audio_manager.h"

namespace hazards {

// Gives level pieces their shared base: a code-built model, sounds gated by visibility, a wind-up
// shake and a size taken from the map. buildModel comes first, since it fills the weak references
// that isSeen, windUp and addPart read; until then a piece counts as unseen, windUp does nothing
// and addPart hangs its parts on the piece itself. The references are weak, so the scene owns the
// model and its loss simply brings that earlier behaviour back.
bool Piece::isSeen() const {
    const CheckVisible* v = seen_.get();
    return v && v->isVisible;
}

void Piece::playSound(const std::string& clip) const {
    // An unseen piece stays silent, and so does one whose model is not built yet.
    if (!isSeen()) return;
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot(clip);
}

void Piece::shakeCamera(float seconds, float amount) {
    // Found, never made: a scene without a level camera (the Sandbox, tests) just has no shake.
    if (engine::Engine* e = engine::Engine::current())
        if (auto* shake = e->findFirst<gameplay::CameraShake>()) shake->Shakedown(seconds, amount);
}

glm::vec2 Piece::mapSize(glm::vec2 fallback) const {
    // Each side falls back on its own: a 3 by 0 shape with a fallback of {2, 1.5} gives {3, 1.5}.
    if (const auto* shape = object().getComponent<gameplay::MapShape>()) {
        if (shape->size.x > 0.0f) fallback.x = shape->size.x;
        if (shape->size.y > 0.0f) fallback.y = shape->size.y;
    }
    return fallback;
}

engine::Object& Piece::buildModel(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                  std::shared_ptr<engine::Material> material) {
    engine::Object& root = object().scene().createObject("Model", &object());
    model_ = &root;
    // The shake sits on the model's root, so all parts under it move together while the piece's
    // own transform stays put.
    shake_ = &root.addComponent<WindUpShake>();
    engine::Object& part =
        engine::ModelParts::part(object().scene(), root, name, {0, 0, 0}, std::move(mesh),
                                 material ? std::move(material) : engine::ModelParts::character());
    seen_ = &part.addComponent<CheckVisible>();
    return part;
}

engine::Object& Piece::addPart(const std::string& name, const glm::vec3& at,
                               std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material) {
    engine::Object* root = model_.get();
    // Parts go under the model's root so that they shake with it.
    return engine::ModelParts::part(object().scene(), root ? *root : object(), name, at, std::move(mesh),
                                    material ? std::move(material) : engine::ModelParts::character());
}

engine::ParticleSystem& Piece::addDust(const glm::vec3& at, float width, const glm::vec4& color) {
    // The dust is a child of the piece, not of the model, so the wind-up does not move it.
    engine::Object& o = object().scene().createObject("Dust", &object());
    o.transform().setLocalPosition(at);
    // With no play on awake and a rate of zero, nothing shows until a caller emits. The 48
    // particles are the ceiling for bursts that overlap within the 0.8 s lifetime.
    return o.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 48,
        .playOnAwake = false,
        .looping = false,
        .rateOverTime = 0.0f,
        .startLifetime = {0.4f, 0.8f},
        .startSpeed = {1.0f, 2.5f},
        .startSize = {0.15f, 0.3f},
        .startColor = color,
        .startColor2 = color * 0.8f,
        .gravity = {0.0f, -2.0f, 0.0f},
        .drag = 2.0f,
        .shape = engine::ParticleSettings::Shape::Box,
        .coneAngle = 80.0f,
        .boxSize = {width, 0.1f, 0.4f},
        .additive = false,
    });
}

void Piece::windUp(float seconds, float amount) {
    if (WindUpShake* s = shake_.get()) s->start(seconds, amount);
}

}  // namespace hazards

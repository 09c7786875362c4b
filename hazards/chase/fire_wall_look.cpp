// SPDX-License-Identifier: MIT
#include "hazards/chase/fire_wall_look.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace hazards {

using engine::rgb;

namespace {

constexpr float kTongueLength = 1.3f;  // of the tongue mesh at scale 1, base to tip
constexpr float kBulb = 0.42f;         // radius of its round foot
constexpr float kPulse = 0.18f;        // how much a tongue grows and shrinks as it licks
constexpr float kSway = 8.0f;          // degrees either side of its lean

// A fixed scatter, so that every wall looks the same run after run and no draw of the game's
// random numbers (which decide what bosses do) is spent on looks.
float scatter(int i, int salt) {
    const float v =
        std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.545f;
    return v - std::floor(v);
}

std::shared_ptr<engine::Mesh> tongueMesh() {
    // A teardrop pointing up from its base, hot inside: orange, a yellow heart nearer the camera,
    // a white-hot core nearer still.
    engine::MeshBuilder b;
    b.outline(false);
    const struct {
        std::uint32_t color;
        float s, z;
    } layers[] = {{0xf2480e, 1.0f, 0.0f}, {0xff8a1c, 0.7f, 0.14f}, {0xffd860, 0.4f, 0.26f}};
    for (const auto& l : layers) {
        b.color(rgb(l.color))
            .pushTRS({0, 0, l.z}, {0, 0, 0}, glm::vec3(l.s, l.s, 1.0f))
            .sphere({0, kBulb, 0}, kBulb, 8, 12)
            .cone({0, kBulb, 0}, kBulb - 0.01f, kTongueLength - kBulb, 10)
            .pop();
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> massMesh(const glm::vec2& size) {
    // Billows of flame heaped over a dark red core, deep red at the back and orange towards the
    // front, with a yellow-hot seam just behind the tongues: the wall is hottest where it advances.
    engine::MeshBuilder b;
    b.outline(false);
    const float front = size.x * 0.5f;
    b.color(rgb(0x9a2414)).box({-size.x * 0.15f, 0, -0.45f}, {size.x * 0.7f, size.y, 0.5f});
    const int cols = std::max(2, static_cast<int>((size.x - 1.0f) / 0.9f));
    const int rows = std::max(3, static_cast<int>(size.y / 0.9f));
    const glm::vec3 back = glm::vec3(rgb(0xa82a16)), hot = glm::vec3(rgb(0xf26a1c));
    for (int c = 0; c < cols; ++c) {
        const float t = cols > 1 ? static_cast<float>(c) / static_cast<float>(cols - 1) : 1.0f;
        const float x = -front + 0.5f + t * (size.x - 1.7f);
        for (int r = 0; r < rows; ++r) {
            const int k = c * 31 + r;
            const float y = -size.y * 0.5f + (r + 0.5f) * size.y / static_cast<float>(rows) +
                            0.3f * (scatter(k, 9) - 0.5f);
            const float radius = std::min(0.55f + 0.25f * scatter(k, 10), front - 0.55f - x);
            const glm::vec3 tint = glm::mix(back, hot, t) * (0.85f + 0.3f * scatter(k, 11));
            b.color(glm::vec4(glm::min(tint, glm::vec3(1.0f)), 1.0f))
                .sphere({x, y, 0.2f * scatter(k, 12)}, std::max(0.2f, radius), 8, 12);
        }
    }
    b.color(rgb(0xffb83a)).box({front - 0.8f, 0, 0.3f}, {0.25f, size.y, 0.1f});
    return b.build();
}

}  // namespace

FireWallLook& FireWallLook::Build(engine::Object& owner, const glm::vec2& size) {
    engine::Scene& scene = owner.scene();
    static const std::shared_ptr<engine::Mesh> tongue = tongueMesh();
    // Glowing, but not so much that the orange burns out to yellow against the bright sky.
    static const std::shared_ptr<engine::Material> hot = engine::ModelParts::glowing({1.7f, 0.9f, 0.3f});
    auto& look = owner.addComponent<FireWallLook>();
    const float front = size.x * 0.5f, top = size.y * 0.5f, limit = front + kReach;
    engine::Object& mass = engine::ModelParts::part(scene, owner, "Wall", {0, 0, 0}, massMesh(size),
                                                    engine::ModelParts::glowing({1.4f, 0.6f, 0.2f}));
    mass.getComponent<engine::MeshRenderer>()->castShadows = false;

    // How large a tongue may be at `base` leaning `lean` so that its box (the mesh's bounds,
    // turned) stays within the limit however it licks and sways.
    auto fit = [&](glm::vec2 base, float lean, float wanted) {
        float worst = 0.0f;
        for (int k = 0; k <= 8; ++k) {
            const float w = glm::radians(-lean - kSway + 2.0f * kSway * static_cast<float>(k) / 8.0f);
            worst = std::max(worst, 1.1f * kBulb * std::abs(std::cos(w)) +
                                        kTongueLength * (1.0f + kPulse) * std::max(0.0f, std::sin(w)));
        }
        return std::clamp((limit - base.x) / worst, 0.2f, wanted);
    };
    auto add = [&](glm::vec2 base, float lean, float wanted, float z) {
        if (look.count_ >= kMaxTongues) return;
        Tongue& t = look.tongues_[look.count_];
        engine::Object& part = engine::ModelParts::part(scene, owner, "Tongue" + std::to_string(look.count_),
                                                        {base.x, base.y, z}, tongue, hot);
        auto* r = part.getComponent<engine::MeshRenderer>();
        r->castShadows = false;
        t.part = &part;
        t.look = r;
        t.lean = lean;
        t.scale = fit(base, lean, wanted);
        t.phase = 6.2832f * scatter(look.count_, 2);
        t.rate = 6.0f + 4.0f * scatter(look.count_, 3);
        ++look.count_;
    };
    // The front: two staggered rows of tongues rising and licking forward, the nearer one smaller.
    const int rows = std::clamp(static_cast<int>(size.y / 1.1f), 3, 9);
    for (int i = 0; i < rows; ++i) {
        const float y = -top + (i + 0.2f + 0.4f * scatter(i, 4)) * size.y / static_cast<float>(rows);
        add({front - 0.85f, y}, -28.0f - 12.0f * scatter(i, 5), 1.5f, -0.1f);
        add({front - 0.55f, y + 0.55f}, -38.0f, 0.9f + 0.25f * scatter(i, 6), 0.45f);
    }
    // The crest: tall flames along the top, leaning a little the way it goes.
    const int crest = std::max(2, static_cast<int>(size.x / 1.0f));
    for (int i = 0; i < crest; ++i) {
        const float x = -front + (i + 0.5f) * size.x / static_cast<float>(crest);
        add({x, top - 0.4f}, -12.0f - 10.0f * scatter(i, 7), 1.6f + 0.6f * scatter(i, 8), 0.1f);
    }
    // Flames lick all over its face too, so that, close, it is a blaze and not a slab.
    const int faceCols = static_cast<int>((size.x - 2.1f) / 1.2f) + 1,
              faceRows = static_cast<int>((size.y - 1.4f) / 1.9f) + 1;
    for (int c = 0; c < faceCols; ++c)
        for (int r = 0; r < faceRows; ++r) {
            const int k = c * 17 + r;
            add({-front + 0.7f + 1.2f * c, -top + 0.6f + 1.9f * r + 0.6f * scatter(k, 13)},
                -10.0f - 15.0f * scatter(k, 14), 1.0f + 0.4f * scatter(k, 15), 0.55f);
        }
    for (int i = 0; i < look.count_; ++i) look.place(look.tongues_[i], 0.0f);

    // Its light: two glowing hearts low and mid-height at the front light the ground and the
    // hero as it closes in (the renderer takes the brightest emitters as point lights).
    static const std::shared_ptr<engine::Mesh> heart = [] {
        engine::MeshBuilder b;
        b.outline(false).color(rgb(0xfff0b8)).sphere({0, 0, 0}, 0.3f, 6, 8);
        return b.build();
    }();
    for (float y : {-top + 1.3f, -top + size.y * 0.45f}) {
        engine::Object& glow =
            engine::ModelParts::part(scene, owner, "FireLight", {front - 0.7f, y, 0.2f}, heart, hot);
        auto* r = glow.getComponent<engine::MeshRenderer>();
        r->castShadows = false;
        r->giEmission = glm::vec4(3.2f, 1.3f, 0.35f, 1.0f);
        r->giRange = 7.0f;
    }

    // The particles go along with the wall (its own space), so they stay at its front, where
    // the camera sees it, rather than falling behind out of view; the wind of its advance
    // streams them back. Billowing flames are blended, not added, so they show against the sky.
    using Space = engine::ParticleSettings::Space;
    using Shape = engine::ParticleSettings::Shape;
    engine::Object& flames = scene.createObject("Flames", &owner);
    flames.transform().setLocalPosition({front - 0.6f, 0, 0.3f});
    flames.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 140,
        .rateOverTime = 80.0f,
        .startLifetime = {0.4f, 0.8f},
        .startSpeed = {1.5f, 3.0f},
        .startSize = {0.5f, 1.0f},
        .startColor = {1.3f, 0.5f, 0.08f, 0.95f},
        .startColor2 = {1.2f, 0.25f, 0.04f, 0.9f},
        .endColor = {0.5f, 0.1f, 0.05f, 0.0f},
        .endSize = 0.3f,
        .gravity = {-1.5f, 2.5f, 0},
        .simulationSpace = Space::Local,
        .shape = Shape::Box,
        .boxSize = {0.7f, size.y, 0.6f},
        .additive = false,
    });
    // A soft added glow over the front, for the bloom.
    engine::Object& glow = scene.createObject("Glow", &owner);
    glow.transform().setLocalPosition({front - 0.7f, 0, 0.6f});
    glow.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 30,
        .rateOverTime = 12.0f,
        .startLifetime = {0.6f, 1.0f},
        .startSpeed = {0.3f, 1.0f},
        .startSize = {1.2f, 2.0f},
        .startColor = {1.0f, 0.35f, 0.08f, 0.3f},
        .startColor2 = {1.0f, 0.55f, 0.15f, 0.25f},
        .endColor = {1.0f, 0.3f, 0.1f, 0.0f},
        .endSize = 0.6f,
        .simulationSpace = Space::Local,
        .shape = Shape::Box,
        .boxSize = {0.5f, size.y, 0.2f},
        .additive = true,
    });
    // Embers: sparks rising off the front and drifting a little ahead of it.
    engine::Object& embers = scene.createObject("Embers", &owner);
    embers.transform().setLocalPosition({front - 0.5f, 0, 0.6f});
    embers.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 90,
        .rateOverTime = 40.0f,
        .startLifetime = {0.8f, 1.6f},
        .startSpeed = {1.5f, 4.0f},
        .startSize = {0.07f, 0.15f},
        .startColor = {3.0f, 1.4f, 0.3f, 1.0f},
        .startColor2 = {3.0f, 0.8f, 0.15f, 1.0f},
        .endColor = {1.0f, 0.3f, 0.1f, 0.0f},
        .endSize = 0.5f,
        .gravity = {0.35f, 0.6f, 0},
        .drag = 0.6f,
        .simulationSpace = Space::Local,
        .shape = Shape::Box,
        .boxSize = {0.6f, size.y, 0.4f},
        .additive = true,
    });
    return look;
}

void FireWallLook::place(Tongue& t, float time) {
    engine::Object* o = t.part.get();
    if (!o) return;
    const float lick = std::sin(t.rate * time + t.phase);
    const float sway = t.lean + kSway * std::sin(0.6f * t.rate * time + 2.0f * t.phase);
    o->transform().setLocalScale({t.scale * (1.0f - 0.1f * lick), t.scale * (1.0f + kPulse * lick), 1.0f});
    o->transform().setLocalRotation(glm::angleAxis(glm::radians(sway), glm::vec3(0, 0, 1)));
    // It flickers brighter as it licks higher.
    if (engine::MeshRenderer* r = t.look.get()) r->properties().emissionScale = 0.85f + 0.25f * lick;
}

void FireWallLook::onUpdate(float dt) {
    time_ += dt;
    for (int i = 0; i < count_; ++i) place(tongues_[i], time_);
}

}  // namespace hazards

// SPDX-License-Identifier: MIT
#include "enemies/bosses/spike_ground_boss4.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

namespace {

// Builds a spike block hidden under the ground and moves it up and down on request. Build() sets
// up the block, its raised point, the warning mark and the dust; onStart() records where the block
// rests. Show() and Hide() only switch the mark and schedule MoveUp() and MoveDown(), which tween
// the block between that rest position and the raised point.
std::shared_ptr<engine::Mesh> spikesMesh() {
    engine::MeshBuilder b;
    b.color({0.42f, 0.3f, 0.26f, 1.0f}).box({0, -0.3f, 0}, {1.4f, 0.6f, 1.0f});
    for (int i = 0; i < 3; ++i)
        b.color(i == 1 ? glm::vec4{0.85f, 0.82f, 0.78f, 1.0f} : glm::vec4{0.7f, 0.66f, 0.62f, 1.0f})
            .cone({-0.45f + 0.45f * i, 0, 0}, 0.22f, i == 1 ? 1.4f : 1.1f, 8);
    return b.build();
}

std::shared_ptr<engine::Mesh> markMesh() {
    // Cracks glowing red in the ground where the block will burst up.
    engine::MeshBuilder b;
    b.outline(false);
    // Five slabs 0.25 apart, each turned 37 degrees further than the last, so no two are parallel
    // and they read as cracks.
    for (int i = 0; i < 5; ++i)
        b.color({1.0f, 0.25f, 0.1f, 1.0f})
            .pushTRS({-0.5f + 0.25f * i, 0.03f, 0}, {0, i * 37.0f, 0})
            .box({0, 0, 0}, {0.5f, 0.04f, 0.08f})
            .pop();
    b.color({1.0f, 0.55f, 0.2f, 1.0f}).box({0, 0.02f, 0}, {1.3f, 0.03f, 0.25f});
    return b.build();
}

}  // namespace

SpikeGroundBoss4& SpikeGroundBoss4::Build(engine::Scene& scene, engine::Object& parent, const char* name) {
    static const std::shared_ptr<engine::Mesh> spikes = spikesMesh();
    static const std::shared_ptr<engine::Mesh> mark = markMesh();
    engine::Object& spot = scene.createObject(name, &parent);
    auto& s = spot.addComponent<SpikeGroundBoss4>();
    s.point = &scene.createObject("point", &spot);
    engine::Object& block = scene.createObject("target", &spot);
    // The tallest spike is 1.4 high, so at 1.6 down its tip stays 0.2 under the ground.
    block.transform().setLocalPosition({0, -kDepth, 0});
    block.setTag("Spike");
    block.setLayer(gameplay::Layers::EnemyBullet);
    engine::RigidBody::Settings body;
    // The tween moves the block, so the body is kinematic: physics neither pushes it nor makes it
    // fall.
    body.kinematic = true;
    body.useGravity = false;
    block.addComponent<engine::RigidBody>(body);
    // The hit box is narrower than the 1.4 wide base and ends at 0.95, below the spike tips, so
    // brushing an edge or a tip does not hurt.
    block.addComponent<engine::BoxCollider>(glm::vec3(1.1f, 1.0f, 1.0f)).setCenter({0, 0.45f, 0});
    engine::ModelParts::part(scene, block, "Spikes", {0, 0, 0}, spikes, engine::ModelParts::character());
    s.target = &block;
    engine::Object& warn = scene.createObject("waring", &spot);
    engine::Object& m = engine::ModelParts::part(scene, warn, "Cracks", {0, 0, 0}, mark,
                                                 engine::ModelParts::glowing({2.6f, 0.6f, 0.3f}));
    m.getComponent<engine::MeshRenderer>()->castShadows = false;
    warn.setActive(false);
    s.waring = &warn;
    engine::Object& dust = scene.createObject("dustFx", &spot);
    // With no playing on awake and a rate of zero, dust comes only from the emit() in MoveUp();
    // its 24 puffs fit under the cap of 40.
    s.dustFx = &dust.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 40,
        .playOnAwake = false,
        .looping = false,
        .duration = 0.2f,
        .rateOverTime = 0.0f,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {1.5f, 3.5f},
        .startSize = {0.3f, 0.6f},
        .startColor = {0.75f, 0.6f, 0.45f, 0.9f},
        .startColor2 = {0.55f, 0.42f, 0.3f, 0.8f},
        .endSize = 1.8f,
        .gravity = {0, -2, 0},
        .drag = 2.0f,
        .shape = engine::ParticleSettings::Shape::Cone,
        .shapeRadius = 0.6f,
        .coneAngle = 60.0f,
        .additive = false,
    });
    return s;
}

// Kept as a world position and read once, before any move: MoveDown() returns the block here, so a
// spot moved later would still sink to its old place.
void SpikeGroundBoss4::onStart() {
    if (engine::Object* t = target.get()) startPos = t->transform().position();
}

void SpikeGroundBoss4::Show() {
    if (engine::Object* w = waring.get()) w->setActive(true);
    // The mark gives its full warning before the block starts to move.
    invoke(kWarning, [this] { MoveUp(); });
}

void SpikeGroundBoss4::MoveUp() {
    if (engine::Object* w = waring.get()) w->setActive(false);
    engine::Object* t = target.get();
    engine::Object* p = point.get();
    // InOutBack overshoots at both ends: the block dips a little first, then passes its raised
    // place and settles back.
    if (t && p)
        if (auto* tweens = engine::TweenManager::current())
            tweens->move(*t, p->transform().position(), kRise).ease(engine::Ease::InOutBack);
    // Counted from the start of the rise, so sound and dust come 0.8 s after it, or 1.8 s after
    // Show().
    invoke(kRise + kDustAfter, [this] {
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("spikeUp");
        if (engine::ParticleSystem* fx = dustFx.get()) fx->emit(24);
    });
}

// Does not cancel a rise already scheduled by Show(). Called at least 0.5 s after Show(), its
// sinking starts at 1.5 s or later, when the rise is over.
void SpikeGroundBoss4::Hide() {
    if (engine::Object* w = waring.get()) w->setActive(false);
    invoke(kSinkAfter, [this] { MoveDown(); });
}

void SpikeGroundBoss4::MoveDown() {
    if (engine::Object* t = target.get())
        if (auto* tweens = engine::TweenManager::current())
            tweens->move(*t, startPos, kSink).ease(engine::Ease::InOutBack);
}

}  // namespace enemies

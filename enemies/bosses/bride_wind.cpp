// SPDX-License-Identifier: MIT
#include "enemies/bosses/bride_wind.h"

#include <cmath>
#include <memory>

#include "enemies/base/enemy_base.h"
#include "enemies/base/heart_bar_view.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/spirit/target_shoot.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

namespace {

// Makes a shootable wind bloom and plays out its life. onCreate assembles the model, hit box, aim
// marker, bar and swirl; onStart fixes the full heart count and hides the updraft. Trigger
// contacts then lead either to TakeDame, for a bullet, or to adding and removing the aim marker on
// the hero's spirits. The last hit sets isDeath, which shuts off the trigger handlers, and leaves
// a delayed call to raise the updraft after the bloom itself is inactive.
std::shared_ptr<engine::Mesh> bloomMesh() {
    engine::MeshBuilder b;
    b.color(engine::rgb(0x3f9a3a)).cylinder({0, -0.6f, 0}, 0.06f, 0.8f, 8);
    // Three flattened leaves, 120 degrees apart round the stem.
    for (int i = 0; i < 3; ++i)
        b.color(engine::rgb(0x4fb544))
            .pushTRS({0, -0.95f, 0}, {0, i * 120.0f, 60}, {1, 1, 0.4f})
            .sphere({0, 0.2f, 0}, 0.2f, 6, 8)
            .pop();
    // A round bud of sky-blue petals puffed with wind, a swirl painted on it.
    for (int i = 0; i < 6; ++i)
        b.color(engine::rgb(i % 2 ? 0x8fd3ff : 0x6cc0f5))
            .pushTRS({0, 0, 0}, {0, i * 60.0f, 0}, {0.6f, 1.0f, 0.6f})
            .sphere({0, 0, 0.22f}, 0.36f, 8, 10)
            .pop();
    b.outline(false);
    // Eight dots wind outwards from radius 0.06 to 0.27 through 5.6 radians, a little under one
    // turn. The petals reach forward to 0.6 × (0.22 + 0.36), about 0.35, so at z 0.46 the dots
    // stay in front of them.
    for (int i = 0; i < 8; ++i) {
        const float a = i * 0.8f, r = 0.06f + i * 0.03f;
        b.color(engine::rgb(0xffffff)).sphere({r * std::cos(a), r * std::sin(a), 0.46f}, 0.035f, 4, 6);
    }
    return b.build();
}

}  // namespace

void BrideWind::onCreate() {
    // One mesh, built for the first bloom and shared by the later ones.
    static const std::shared_ptr<engine::Mesh> bloom = bloomMesh();
    engine::Scene& scene = object().scene();
    object().setLayer(gameplay::Layers::Shootable);
    engine::RigidBody::Settings s;
    // With each axis frozen and no gravity, the body serves contacts alone and stays where it was
    // placed.
    s.constraints = engine::FreezeAll;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::CircleCollider>(0.45f);
    engine::ModelParts::part(scene, object(), "Model", {0, 0, 0}, bloom, engine::ModelParts::character());
    engine::Object& marker = scene.createObject("targetShoot", &object());
    targetShoot = &marker.addComponent<gameplay::TargetShoot>();
    HeartBarView::build(scene, object(), {0.0f, 0.75f, 0.0f}, heartBar, heartBarBG);
    // Not a child: the swirl goes on blowing after the bloom is gone.
    engine::Object& swirl = scene.createObject("particleWind");
    particleWind = &swirl.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 160,
        .rateOverTime = 12.0f,
        .startLifetime = {0.6f, 1.0f},
        .startSpeed = {0.5f, 1.0f},
        .startSize = {0.06f, 0.14f},
        .startColor = {0.8f, 0.95f, 1.0f, 0.8f},
        .startColor2 = {1, 1, 1, 0.6f},
        .simulationSpace = engine::ParticleSettings::Space::World,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.4f,
    });
}

void BrideWind::onStart() {
    // Read here and not in onCreate, so a `heart` set between creation and start counts as the
    // full bar.
    totalHeart = heart;
    // Having no parent to carry it, the swirl takes the bloom's place once; moving the bloom later
    // would leave it behind.
    if (engine::ParticleSystem* ps = particleWind.get()) ps->transform().setPosition(transform().position());
    if (engine::Object* bar = heartBar.get()) heartBarImg = bar->getComponent<engine::SpriteRenderer>();
    if (engine::Object* w = wind.get()) w->setActive(false);
}

// A bullet costs a heart, while a spirit coming into range gets the aim marker as a possible
// target; onTriggerExit takes it back.
void BrideWind::onTriggerEnter(engine::Collider& other) {
    if (isDeath) return;
    engine::Object& o = other.object();
    if (o.compareTag("Bullet")) {
        if (auto* content = toolkit::ContentMgr::Instance())
            content->GetItem("bloodFx", o.transform().position());
        TakeDame();
    } else if (o.compareTag("Spirits") && targetShoot) {
        if (auto* spirits = o.getComponentInParent<gameplay::Spirits>())
            spirits->AddTargetShoot(targetShoot.get());
    }
}

void BrideWind::onTriggerExit(engine::Collider& other) {
    if (isDeath || !targetShoot || !other.object().compareTag("Spirits")) return;
    if (auto* spirits = other.object().getComponentInParent<gameplay::Spirits>())
        spirits->RemoveTargetShoot(targetShoot.get());
}

// From 4 hearts the bar goes to 0.75, 0.5, 0.25 and 0, and the fourth hit goes on to the burst
// below.
void BrideWind::TakeDame() {
    heart -= 1;
    HeartBar();
    if (heart > 0) return;
    if (engine::ParticleSystem* ps = particleWind.get()) {
        // Speed and lifetime are changed before emit so that the 60 burst particles get them too.
        // The steady 12 a second, now living 6 s, adds up to 72 more, which still fits within the
        // 160 allowed.
        ps->startSpeed = {10.0f, 10.0f};
        ps->startLifetime = {6.0f, 6.0f};
        ps->emit(60);
    }
    isDeath = true;
    // The marker has to be withdrawn here, because onTriggerExit returns early once isDeath is
    // set.
    if (targetShoot)
        if (auto* spirits = engine().findFirst<gameplay::Spirits>())
            spirits->RemoveTargetShoot(targetShoot.get());
    // The delayed call outlives the bloom's deactivation.
    invoke(kWindDelay, [this] { ShowWind(); });
    object().setActive(false);
}

void BrideWind::ShowWind() {
    if (engine::Object* w = wind.get()) w->setActive(true);
}

void BrideWind::HeartBar() {
    // Cancels the pending hide, so that quick hits keep the bar up and the wait counts from the
    // latest one.
    if (barRoutine_) stopRoutine(barRoutine_);
    barRoutine_ = 0;
    if (heartBarBG) heartBarBG->setActive(true);
    // The casts avoid integer division, which would turn 3 of 4 hearts into 0; a total of 0 gives
    // an empty bar.
    const float f = totalHeart > 0 ? static_cast<float>(heart) / static_cast<float>(totalHeart) : 0.0f;
    if (engine::Object* bar = heartBar.get()) {
        glm::vec3 s = bar->transform().localScale();
        s.x = f;
        bar->transform().setLocalScale(s);
    }
    if (engine::SpriteRenderer* img = heartBarImg.get()) img->color = EnemyBase::HeartBarColor(f);
    if (object().activeInHierarchy()) barRoutine_ = startRoutine(DeActiveHeartBar());
}

engine::Routine BrideWind::DeActiveHeartBar() {
    co_await engine::wait(EnemyBase::kHeartBarHideSeconds);
    // The id is cleared as the routine finishes, so the next HeartBar doesn't try to stop one that
    // is already over.
    barRoutine_ = 0;
    if (heartBarBG) heartBarBG->setActive(false);
}

}  // namespace enemies

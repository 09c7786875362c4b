// SPDX-License-Identifier: MIT
#include "enemies/bosses/skill3_boss4.h"

#include <memory>

#include "enemies/projectiles/bullet_direction.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

namespace {

// Builds a falling-rock spot and plays its drop. Build() assembles the spot with its start point
// and ground mark and leaves it switched off; switching it on starts Drop(), which shows the mark,
// sends a pooled rock down and switches the spot off again. That last step is what lets the next
// switch-on start a new drop.
std::shared_ptr<engine::Mesh> shadowMesh() {
    // A dark disc ringed in orange: where the rock lands.
    engine::MeshBuilder b;
    b.outline(false);
    b.color({1.0f, 0.5f, 0.15f, 1.0f}).cylinder({0, 0.02f, 0}, 0.7f, 0.03f, 18);
    b.color({0.25f, 0.08f, 0.05f, 1.0f}).cylinder({0, 0.04f, 0}, 0.5f, 0.03f, 18);
    return b.build();
}

}  // namespace

Skill3Boss4& Skill3Boss4::Build(engine::Scene& scene, engine::Object& parent, const char* name,
                                float height) {
    static const std::shared_ptr<engine::Mesh> shadow = shadowMesh();
    engine::Object& spot = scene.createObject(name, &parent);
    auto& s = spot.addComponent<Skill3Boss4>();
    engine::Object& from = scene.createObject("target", &spot);
    // How long the rock falls depends on this height and the rock's own speed; kWarning only times
    // the mark.
    from.transform().setLocalPosition({0, height, 0});
    s.target = &from;
    engine::Object& warn = scene.createObject("waring", &spot);
    engine::Object& m = engine::ModelParts::part(scene, warn, "Shadow", {0, 0, 0}, shadow,
                                                 engine::ModelParts::glowing({2.0f, 0.8f, 0.3f}));
    m.getComponent<engine::MeshRenderer>()->castShadows = false;
    warn.setActive(false);
    s.waring = &warn;
    // Left off so that the first drop waits for someone to switch the spot on.
    spot.setActive(false);
    return s;
}

void Skill3Boss4::onEnable() {
    startRoutine(Drop());
}

engine::Routine Skill3Boss4::Drop() {
    if (engine::Object* w = waring.get()) w->setActive(true);
    // A missing pool, start point or rock skips the shot only; the mark still shows its full time
    // and the spot still switches off, 1.15 s after it came on.
    if (auto* content = toolkit::ContentMgr::Instance())
        if (engine::Object* from = target.get())
            if (engine::Object* rock = content->GetItem(nameBullet, from->transform().position()))
                if (auto* bullet = rock->getComponent<BulletDirection>()) bullet->AddDirection({0, -1, 0});
    co_await engine::wait(kWarning);
    if (engine::Object* w = waring.get()) w->setActive(false);
    co_await engine::wait(kAfter);
    object().setActive(false);
}

}  // namespace enemies
